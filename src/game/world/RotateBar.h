#pragma once

#include "engine/core/Component.h"

// Turns its object slowly about its own z axis, a decoration.
class RotateBar : public engine::Component {
public:
    float speed = 3.0f;  // degrees per second

    void OnFrame() override;
};
