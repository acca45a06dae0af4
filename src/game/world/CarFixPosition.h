#pragma once

#include "engine/core/Component.h"

// Pins its object to its parent's world position every physics step.
class CarFixPosition : public engine::Component {
public:
    void OnPhysicsStep() override;
};
