/*
 * Puts a skin on the player and ties its meshes to a prepared bone list. SetupBones builds that
 * list by matching a reference mesh's bone names to the rig, while OnFirstFrame passes on whatever
 * `bones` holds, so the list has to be filled before then.
 */
#include "player/PlayerSkinInstantiator.h"

#include <string>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

void PlayerSkinInstantiator::OnFirstFrame() {
    engine::Transform* parent = skinParent.Get();
    const engine::Template skin = engine::Resources::LoadTemplate(SkinTemplate);
    if (!parent || !skin) return;
    engine::GameObject* created = engine::Instantiate(skin, parent->position(), parent->rotation(), parent);
    if (!created) return;
    currentSkin.Reset(created->GetComponent<::PlayerSkin>());
    // The object already exists at this point, so it is destroyed rather than left unbound under
    // the parent.
    if (!currentSkin) {
        engine::Destroy(*created);
        return;
    }
    currentSkin->Setup(bones);
}

void PlayerSkinInstantiator::SetupBones() {
    const engine::SkinnedMeshRenderer* reference = mesh.Get();
    engine::Transform* root = rig.Get();
    if (!reference || !root) return;
    // The root goes in first, so it wins over a descendant of the same name.
    std::vector<engine::Transform*> poses{root};
    for (engine::Transform* below : root->GetDescendants()) poses.push_back(below);

    std::vector<engine::Ref<engine::Transform>> found;
    found.reserve(reference->boneNames.size());
    for (std::size_t i = 0; i < reference->boneNames.size(); ++i) {
        const std::string& name = reference->boneNames[i];
        engine::Log::Info(name + BoneLineSeparator + std::to_string(i));
        engine::Transform* match = nullptr;
        for (engine::Transform* pose : poses)
            if (pose->gameObject().name() == name) {
                match = pose;
                break;
            }
        found.emplace_back(match);
    }
    // Replaced in one go at the end; the early return above leaves the former list as it was.
    bones = std::move(found);
}

void PlayerSkinInstantiator::WireOperations(engine::Wiring& wiring) {
    engine::Component::WireOperations(wiring);
    wiring.Add("SetupBones", this, &PlayerSkinInstantiator::SetupBones);
}
