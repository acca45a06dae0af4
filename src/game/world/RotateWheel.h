#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

// A car's wheel: every physics step on which its object has moved it turns a fixed angle about
// its own x axis, whatever the speed.
class RotateWheel : public engine::Component {
public:
    bool spin = true;       // it turned in the last step
    float velocity = 20.0f; // degrees per physics step
    engine::Vector3 currentPosition = engine::Vector3::Zero();
    engine::Vector3 lastPosition = engine::Vector3::Zero();

    bool Spin() const { return spin; }
    void SetSpin(bool value) { spin = value; }

    void OnPhysicsStep() override;
};
