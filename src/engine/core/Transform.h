#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

enum class Space { World, Self };

// Position, rotation and scale of an object, relative to its parent. Every object has one.
// Euler angles are in degrees, applied Z, then X, then Y, and read back in [0, 360).
//
// The world pose (position, rotation, lossy scale) is kept, made from the parent's by
// position = P.position + P.rotation * Scale(P.lossyScale, local), rotation = P.rotation * local,
// lossyScale = Scale(P.lossyScale, local), and remade on the first read after a change of the
// local pose or the parent of this transform or of an ancestor.
class Transform final : public Component {
public:
    Transform() : poseVersion(NextVersion()) {}

    Vector3 localPosition() const { return localPos; }
    void SetLocalPosition(Vector3 value) {
        localPos = value;
        MarkPoseStale();
    }
    Quaternion localRotation() const { return localRot; }
    void SetLocalRotation(Quaternion value) {
        localRot = value.Normalized();
        MarkPoseStale();
    }
    Vector3 localScale() const { return localScl; }
    void SetLocalScale(Vector3 value) {
        localScl = value;
        MarkPoseStale();
    }
    Vector3 localEulerAngles() const { return localRot.EulerAngles(); }
    void SetLocalEulerAngles(Vector3 degrees) {
        localRot = Quaternion::Euler(degrees);
        MarkPoseStale();
    }

    Vector3 position() const {
        RefreshPose();
        return worldPos;
    }
    void SetPosition(Vector3 value);
    Quaternion rotation() const {
        RefreshPose();
        return worldRot;
    }
    void SetRotation(Quaternion value);
    void SetPositionAndRotation(Vector3 position, Quaternion rotation);
    Vector3 eulerAngles() const { return rotation().EulerAngles(); }
    void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }
    Vector3 lossyScale() const {
        RefreshPose();
        return worldScl;
    }
    // Changes whenever the world pose may have changed; no two poses of any transforms share a
    // version. Read it before the pose it stands for.
    std::uint64_t version() const { return poseVersion; }

    Vector3 forward() const { return rotation() * Vector3::Forward(); }
    Vector3 right() const { return rotation() * Vector3::Right(); }
    Vector3 up() const { return rotation() * Vector3::Up(); }

    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;
    Vector3 TransformDirection(Vector3 local) const { return rotation() * local; }
    Vector3 InverseTransformDirection(Vector3 world) const { return Quaternion::Inverse(rotation()) * world; }

    void Translate(Vector3 offset, Space relativeTo = Space::Self);
    void Rotate(Vector3 eulerDegrees, Space relativeTo = Space::Self);
    void RotateAround(Vector3 point, Vector3 axis, float degrees);
    // Turns forward toward `target`. A zero direction (or one along `up`) keeps the rotation.
    void LookAt(Vector3 target, Vector3 worldUp = Vector3::Up());

    Transform* parent() const { return parentTransform; }
    // Re-parents; by default the world pose is kept. A null parent makes it a root.
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    Transform& root();
    int childCount() const { return static_cast<int>(childList.size()); }
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& children() const { return childList; }
    Transform* Find(std::string_view childName) const;  // direct children only
    bool IsChildOf(const Transform& other) const;        // true for itself too
    int GetSiblingIndex() const;
    // Every transform below this one (itself excluded), depth first in child order. An
    // inactive object and what lies below it are left out unless asked for.
    std::vector<Transform*> GetDescendants(bool includeInactive = false) const;

private:
    friend class GameObject;
    friend class Engine;

    static std::uint64_t NextVersion();
    // This transform and every one below it. A stale transform has only stale ones below it.
    void MarkPoseStale();
    void RefreshPose() const {
        if (poseStale) RemakePose();
    }
    void RemakePose() const;

    Vector3 localPos = Vector3::Zero();
    Quaternion localRot = Quaternion::Identity();
    Vector3 localScl = Vector3::One();
    Transform* parentTransform = nullptr;
    std::vector<Transform*> childList;
    mutable Vector3 worldPos;
    mutable Quaternion worldRot;
    mutable Vector3 worldScl;
    mutable bool poseStale = true;
    std::uint64_t poseVersion;
};

template <class T>
T* GameObject::GetComponentInParent() const {
    for (const Transform* t = objectTransform; t; t = t->parent())
        if (T* found = t->gameObject().GetComponent<T>()) return found;
    return nullptr;
}

} // namespace engine
