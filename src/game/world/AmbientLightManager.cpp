/*
 * Blends light, ambient and sky colours toward a day stage in separate steps. OnFirstFrame takes
 * the starting colours and starts the endless LightManager routine, which waits and then calls
 * BlendStep. That method eases the stored colours, writes them to the scene and picks the next
 * stage when the light's colour is near enough.
 */
#include "world/AmbientLightManager.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/rendering/RenderSettings.h"

namespace {
engine::Color Toward(engine::Color c, engine::Color target, float t) {
    return {c.r + (target.r - c.r) * t, c.g + (target.g - c.g) * t, c.b + (target.b - c.b) * t,
            c.a + (target.a - c.a) * t};
}
} // namespace

void AmbientLightManager::OnFirstFrame() {
    // The index is checked only here; BlendStep keeps it in range by wrapping, so the list must
    // not be emptied or shortened while the routine runs.
    if (dayStages.empty() || !ValidStage()) return;
    skyboxMaterial = engine::RenderSettings::skybox();
    currentStage = dayStages[static_cast<std::size_t>(stageIndex)];
    if (realtimeLight) currentRealtimeLightColor = realtimeLight->color;
    currentAmbientColor = engine::RenderSettings::ambientLight();
    if (skyboxMaterial) {
        skyboxMaterial->SetColor(SkyTint, currentStage.SkyboxColor);
        currentSkyboxColor = skyboxMaterial->GetColor(SkyTint);
    }
    StartRoutine(LightManager());
}

engine::Routine AmbientLightManager::LightManager() {
    for (;;) {
        co_await engine::Seconds(timeToTransition);
        BlendStep();
    }
}

void AmbientLightManager::BlendStep() {
    // The blend starts from colours already blended, so each step leaves 1 - t of the remaining
    // gap: t of 0.02 and then 0.04 leaves about 0.94 of it.
    lerpValue += engine::Time::DeltaTime() * transitionSpeed;
    const float t = engine::Mathf::Clamp01(lerpValue);
    currentRealtimeLightColor = Toward(currentRealtimeLightColor, currentStage.RealtimeLightColor, t);
    currentAmbientColor = Toward(currentAmbientColor, currentStage.AmbientColor, t);
    currentSkyboxColor = Toward(currentSkyboxColor, currentStage.SkyboxColor, t);

    if (realtimeLight) realtimeLight->color = currentRealtimeLightColor;
    engine::RenderSettings::SetAmbientLight(currentAmbientColor);
    if (skyboxMaterial) {
        skyboxMaterial->SetColor(SkyTint, currentSkyboxColor);
        engine::RenderSettings::SetSkybox(skyboxMaterial);
    }

    const engine::Color target = currentStage.RealtimeLightColor;
    const float dr = currentRealtimeLightColor.r - target.r;
    const float dg = currentRealtimeLightColor.g - target.g;
    const float db = currentRealtimeLightColor.b - target.b;
    // Alpha, ambient and sky do not count here. A gap of 0.1 in each of the three channels gives
    // about 0.17, which is near enough. The stored colour is measured, so stages advance without a
    // light too.
    colorsDistance = std::sqrt(dr * dr + dg * dg + db * db);
    if (colorsDistance <= StageReachedDistance) {
        stageIndex = stageIndex + 1 >= static_cast<std::int32_t>(dayStages.size()) ? 0 : stageIndex + 1;
        lerpValue = 0.0f;
        currentStage = dayStages[static_cast<std::size_t>(stageIndex)];
    }
}
