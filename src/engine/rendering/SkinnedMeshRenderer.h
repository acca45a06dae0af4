#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/rendering/MeshRenderer.h"
#include "engine/rendering/Renderer.h"

namespace engine {

class Transform;

// A body of solid parts, each bound to one bone of a skeleton: a part follows its bone as the
// bone moves away from its bind pose. The mesh names its bones (boneNames) and gives each one's
// bind pose in the renderer's own frame; the bone array, set at run time, holds the skeleton's
// transforms in that order.
//
// A part whose bone entry is empty, or every part while the array's length differs from the
// bone list's, stays at its bind pose in the renderer's frame. Nothing reads out of range.
class SkinnedMeshRenderer : public Renderer {
public:
    struct BindPose {
        Vector3 position = Vector3::Zero();
        Quaternion rotation = Quaternion::Identity();
    };
    struct Part {
        MeshRenderer::Mesh mesh = MeshRenderer::Mesh::Box;
        Vector3 size = Vector3::One();      // as a MeshRenderer's
        Vector3 center = Vector3::Zero();   // in the renderer's frame, at bind pose
        int bone = 0;                       // index into the bone list
    };

    std::vector<std::string> boneNames;
    std::vector<BindPose> bindPoses;  // by bone; a missing entry is the renderer's origin
    std::vector<Part> parts;

    const std::vector<Ref<Transform>>& bones() const { return boneArray; }
    void SetBones(std::vector<Ref<Transform>> value) { boneArray = std::move(value); }

    // The live bone a part follows, or null when it stays at its bind pose.
    Transform* BoneOf(const Part& part) const;
    // Where a point given in the renderer's frame at bind pose (a point of the part) lies in the
    // world now.
    Vector3 PartPoint(const Part& part, Vector3 local) const;
    // The rotation of the part in the world now.
    Quaternion PartRotation(const Part& part) const;

private:
    BindPose BindOf(int bone) const;

    std::vector<Ref<Transform>> boneArray;
};

} // namespace engine
