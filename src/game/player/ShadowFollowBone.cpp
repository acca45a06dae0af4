/*
 * Copies each bone's horizontal position to its shadow; a pair missing either end is skipped and
 * the others still follow.
 */
#include "player/ShadowFollowBone.h"

void ShadowFollowBone::OnPhysicsStep() {
    for (const ShadowAndBone& pair : shadowsAndBones) {
        engine::Transform* shadow = pair.Shadow.Get();
        const engine::Transform* bone = pair.Bone.Get();
        if (!shadow || !bone) continue;
        const engine::Vector3 under = bone->position();
        shadow->SetPosition({under.x, shadow->position().y, under.z});
    }
}
