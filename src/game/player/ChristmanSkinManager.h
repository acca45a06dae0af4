#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/rendering/MeshRenderer.h"

// The costume pickup: when the player ("Player" tag) touches its trigger, the costume's pieces
// are shown on him, his usual weapon is hidden, the pickup sound plays once and the pickup is
// gone. Missing pieces are skipped, and the sound without a player hub.
class ChristmanSkinManager : public engine::Component {
public:
    std::shared_ptr<const engine::AudioClip> pickUpClip;
    engine::Ref<engine::GameObject> hat;
    engine::Ref<engine::GameObject> weapon;
    engine::Ref<engine::MeshRenderer> oldWeaponRenderer;
    std::vector<engine::Ref<engine::GameObject>> christmasObjects;

    void OnTriggerEnter(engine::Collider& other) override;
};
