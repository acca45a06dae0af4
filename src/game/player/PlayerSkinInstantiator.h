#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/rendering/SkinnedMeshRenderer.h"
#include "player/PlayerSkin.h"

// On the player: at the first frame it creates the skin "Skins/Test" under `skinParent` and
// binds it to the player's bones. A resource without a PlayerSkin gives no skin.
class PlayerSkinInstantiator : public engine::Component {
public:
    static constexpr const char* SkinTemplate = "Skins/Test";
    static constexpr const char* BoneLineSeparator = " --------------- ";

    engine::Ref<engine::Transform> skinParent;
    std::vector<engine::Ref<engine::Transform>> bones;  // in the order the skin's meshes expect
    engine::Ref<engine::SkinnedMeshRenderer> mesh;      // its bone list gives that order
    engine::Ref<engine::Transform> rig;                 // the skeleton's root
    engine::Ref<::PlayerSkin> currentSkin;

    // Developer action: `bones` becomes, for each bone of `mesh` in order, the first active
    // pose under `rig` (itself included) of that name, with a debug line per bone. A bone
    // without a namesake leaves its slot empty, so that every later bone keeps its place.
    void SetupBones();

    void OnFirstFrame() override;

protected:
    void WireOperations(engine::Wiring& wiring) override;
};
