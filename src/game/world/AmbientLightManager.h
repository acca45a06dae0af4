#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Color.h"
#include "engine/rendering/Light.h"
#include "engine/rendering/Material.h"
#include "world/DayStage.h"

// Moves the scene's lighting through the day stages: every `timeToTransition` seconds of game
// time one blending step of the sun's colour, the ambient colour and the sky's tint toward the
// current stage, and on to the next stage, wrapping round, once the sun's colour has come
// within 0.2 of the stage's. The sky tint takes the first stage's colour at once. An empty
// list, or a `stageIndex` outside it, disables the cycle; a missing light or sky skips its colour.
class AmbientLightManager : public engine::Component {
public:
    static constexpr const char* SkyTint = "_SkyTint";
    static constexpr float StageReachedDistance = 0.2f;

    engine::Ref<engine::Light> realtimeLight;
    float transitionSpeed = 1.0f;
    float timeToTransition = 10.0f;
    std::int32_t stageIndex = 2;
    std::vector<DayStage> dayStages;
    DayStage currentStage;  // the stage being blended toward
    engine::Color currentRealtimeLightColor;
    engine::Color currentAmbientColor;
    engine::Color currentSkyboxColor;
    float lerpValue = 0.0f;
    float colorsDistance = 0.0f;
    std::shared_ptr<engine::Material> skyboxMaterial;

    void OnFirstFrame() override;

private:
    engine::Routine LightManager();
    void BlendStep();
    bool ValidStage() const { return stageIndex >= 0 && static_cast<std::size_t>(stageIndex) < dayStages.size(); }
};
