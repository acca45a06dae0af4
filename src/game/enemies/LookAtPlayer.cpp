/*
 * Turns the object toward a cached camera, spending a frame without turning whenever the reference
 * is empty.
 */
#include "enemies/LookAtPlayer.h"

#include "core/GlobalVariables.h"
#include "engine/core/Transform.h"
#include "engine/rendering/Camera.h"

void LookAtPlayer::OnFrame() {
    if (GlobalVariables::IsDoingCinematic) return;
    if (const engine::GameObject* seen = camera.Get()) {
        transform().LookAt(seen->transform().position());
        return;
    }
    engine::Camera* main = engine::Camera::Main();
    // Without a main camera the reference stays empty, so the next frame searches again.
    camera.Reset(main ? &main->gameObject() : nullptr);
}
