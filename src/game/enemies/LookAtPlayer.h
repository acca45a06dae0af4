#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

// Keeps its object's forward axis turned to the main camera, except during a cinematic. It
// finds the camera on its first frame (and again whenever the one it had is gone) and turns
// from the next frame on.
class LookAtPlayer : public engine::Component {
public:
    engine::Ref<engine::GameObject> camera;

    void OnFrame() override;
};
