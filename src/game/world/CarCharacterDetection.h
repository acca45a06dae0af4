#pragma once

#include <cstdint>

#include "engine/core/Component.h"

// A car's front trigger: it counts the characters inside it (colliders on the layers of its
// mask) and says whether any is there. A character destroyed or switched off inside leaves
// through the engine's exit like any other.
class CarCharacterDetection : public engine::Component {
public:
    int viewLayerMask = 0;
    bool triggerEnter = false;
    std::int32_t objectsTriggeredCounter = 0;  // never below 0

    bool TriggerEnter() const { return triggerEnter; }
    void SetTriggerEnter(bool value) { triggerEnter = value; }

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
};
