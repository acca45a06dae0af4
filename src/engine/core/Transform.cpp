/*
 * Keeps a tree of local poses and derives world poses from it lazily. Setters write the local pose
 * and call MarkPoseStale, which spreads down the tree; world reads go through RefreshPose, which
 * climbs to the nearest fresh ancestor and computes back down. World-space setters convert into
 * the parent's space first, so the local pose remains the one source of truth.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace engine {

namespace {
// An axis with a zero divisor gives 0, which keeps infinities and NaN from a flattened scale out
// of local poses.
Vector3 DivideSafe(Vector3 v, Vector3 by) {
    auto div = [](float a, float b) { return b == 0.0f ? 0.0f : a / b; };
    return {div(v.x, by.x), div(v.y, by.y), div(v.z, by.z)};
}
} // namespace

// One counter serves all transforms, which is what makes versions unique across them. The first
// value handed out is 1.
std::uint64_t Transform::NextVersion() {
    static std::uint64_t next = 0;
    return ++next;
}

void Transform::MarkPoseStale() {
    // Everything below is stale already, so the walk can end here. Repeated writes without a read
    // in between cost one step and keep the same version.
    if (poseStale) return;
    poseStale = true;
    poseVersion = NextVersion();
    for (Transform* child : childList) child->MarkPoseStale();
}

void Transform::RemakePose() const {
    if (parentTransform) {
        const Transform& p = *parentTransform;
        // The parent is made fresh first, so a fresh transform never sits below a stale one;
        // MarkPoseStale's early return depends on that.
        p.RefreshPose();
        worldPos = p.worldPos + p.worldRot * Vector3::Scale(p.worldScl, localPos);
        worldRot = p.worldRot * localRot;
        worldScl = Vector3::Scale(p.worldScl, localScl);
    } else {
        worldPos = localPos;
        worldRot = localRot;
        worldScl = localScl;
    }
    poseStale = false;
}

void Transform::SetPosition(Vector3 value) {
    localPos = parentTransform ? parentTransform->InverseTransformPoint(value) : value;
    MarkPoseStale();
}

void Transform::SetRotation(Quaternion value) {
    // Solves parent * local = world for local. Normalizing stops rounding errors from building up
    // over repeated turns.
    localRot = parentTransform ? (Quaternion::Inverse(parentTransform->rotation()) * value).Normalized()
                               : value.Normalized();
    MarkPoseStale();
}

void Transform::SetPositionAndRotation(Vector3 position, Quaternion rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    return position() + rotation() * Vector3::Scale(lossyScale(), local);
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    // Undoes TransformPoint in reverse order: position, rotation, then scale. With an unrotated
    // parent at x = 10 and scale 2, world x = 14 becomes (14 - 10) / 2 = 2.
    return DivideSafe(Quaternion::Inverse(rotation()) * (world - position()), lossyScale());
}

void Transform::Translate(Vector3 offset, Space relativeTo) {
    SetPosition(position() + (relativeTo == Space::Self ? TransformDirection(offset) : offset));
}

void Transform::Rotate(Vector3 eulerDegrees, Space relativeTo) {
    Quaternion delta = Quaternion::Euler(eulerDegrees);
    if (relativeTo == Space::Self) {
        // Multiplying on the right turns about the object's own axes; the world case multiplies on
        // the left and lets SetRotation convert to local.
        localRot = (localRot * delta).Normalized();
        MarkPoseStale();
    } else
        SetRotation(delta * rotation());
}

void Transform::RotateAround(Vector3 point, Vector3 axis, float degrees) {
    Quaternion delta = Quaternion::AngleAxis(degrees, axis);
    // Swings the offset from the point, then turns the object by the same amount. Half a turn
    // about Y around x = 1 takes an object from x = 3 to 1 - 2 = -1.
    SetPosition(point + delta * (position() - point));
    SetRotation(delta * rotation());
}

void Transform::LookAt(Vector3 target, Vector3 worldUp) {
    if (auto look = Quaternion::TryLookRotation(target - position(), worldUp)) SetRotation(*look);
}

// The new child goes to the end of the parent's list. Passing the transform itself is ignored as
// well, because IsChildOf counts it as its own child.
void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parentTransform) return;
    // A transform cannot become its own descendant.
    if (newParent && newParent->IsChildOf(*this)) return;
    // The world pose is copied before the links change, since afterwards it would be computed from
    // the new parent.
    const Vector3 keptPos = position();
    const Quaternion keptRot = rotation();
    const Vector3 keptScale = lossyScale();
    if (parentTransform) std::erase(parentTransform->childList, this);
    parentTransform = newParent;
    if (newParent) {
        newParent->childList.push_back(this);
        if (newParent->gameObject().scene() != gameObject().scene())
            Engine::Current().MoveToScene(gameObject(), *newParent->gameObject().scene());
    }
    // Needed even when the local pose is kept, because the same local values now mean a different
    // world pose.
    MarkPoseStale();
    if (worldPositionStays) {
        SetPosition(keptPos);
        SetRotation(keptRot);
        // A kept scale of 2 under a parent of scale 4 gives a local scale of 0.5. An axis on which
        // the parent's scale is 0 cannot be kept and becomes 0.
        localScl = newParent ? DivideSafe(keptScale, newParent->lossyScale()) : keptScale;
        MarkPoseStale();
    }
    gameObject().RefreshActiveInHierarchy();
    // Taken out from under an object that is going, it would be missed when that one goes.
    if (gameObject().IsDestroyRequested() && (!newParent || !newParent->gameObject().IsDestroyRequested()))
        Engine::Current().OnDoomedObjectMovedOut(gameObject());
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->parentTransform) t = t->parentTransform;
    return *t;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return childList[static_cast<std::size_t>(index)];
}

Transform* Transform::Find(std::string_view childName) const {
    for (Transform* child : childList)
        if (child->gameObject().name() == childName) return child;
    return nullptr;
}

bool Transform::IsChildOf(const Transform& other) const {
    for (const Transform* t = this; t; t = t->parentTransform)
        if (t == &other) return true;
    return false;
}

int Transform::GetSiblingIndex() const {
    // Roots have no sibling list here, so each of them reports 0.
    if (!parentTransform) return 0;
    auto& siblings = parentTransform->childList;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

std::vector<Transform*> Transform::GetDescendants(bool includeInactive) const {
    std::vector<Transform*> found;
    // The lambda receives itself as an argument in order to recurse. For children A and B, where A
    // has a child C, the result is A, C, B.
    auto visit = [&](const Transform& parent, auto& self) -> void {
        for (Transform* child : parent.childList) {
            if (!includeInactive && !child->gameObject().activeInHierarchy()) continue;
            found.push_back(child);
            self(*child, self);
        }
    };
    visit(*this, visit);
    return found;
}

} // namespace engine
