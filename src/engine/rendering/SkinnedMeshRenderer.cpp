/*
 * Places each part by carrying it from the renderer's bind-pose frame through its bone into the
 * world. Points and rotations use the same bone lookup, so a part without a live bone falls back
 * to the renderer's transform for both.
 */
#include "engine/rendering/SkinnedMeshRenderer.h"

#include "engine/core/Transform.h"

namespace engine {

SkinnedMeshRenderer::BindPose SkinnedMeshRenderer::BindOf(int bone) const {
    if (bone < 0 || static_cast<std::size_t>(bone) >= bindPoses.size()) return {};
    return bindPoses[static_cast<std::size_t>(bone)];
}

Transform* SkinnedMeshRenderer::BoneOf(const Part& part) const {
    // Without matching lengths an index could name the wrong bone, so no part follows any.
    if (boneArray.size() != boneNames.size()) return nullptr;
    if (part.bone < 0 || static_cast<std::size_t>(part.bone) >= boneArray.size()) return nullptr;
    return boneArray[static_cast<std::size_t>(part.bone)].Get();
}

Vector3 SkinnedMeshRenderer::PartPoint(const Part& part, Vector3 local) const {
    const Transform* bone = BoneOf(part);
    if (!bone) return transform().TransformPoint(local);
    // From the renderer's frame into the bone's frame as it stood at bind, then out of the bone.
    const BindPose bind = BindOf(part.bone);
    // With bind position (0, 1, 0) and no rotation, local (0, 1.5, 0) sits at (0, 0.5, 0) in the
    // bone.
    return bone->TransformPoint(Quaternion::Inverse(bind.rotation) * (local - bind.position));
}

Quaternion SkinnedMeshRenderer::PartRotation(const Part& part) const {
    const Transform* bone = BoneOf(part);
    if (!bone) return transform().rotation();
    // Removing the bind rotation leaves only the bone's turn since bind, so an unmoved bone gives
    // the renderer's own rotation.
    return bone->rotation() * Quaternion::Inverse(BindOf(part.bone).rotation);
}

} // namespace engine
