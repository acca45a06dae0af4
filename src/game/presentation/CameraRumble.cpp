/*
 * Jitters the camera around a rest position and runs the gamepad rumble beside it. The rest
 * position is read once, at the first frame, and both the jitter and ResetCameraPosition work from
 * it.
 */
#include "presentation/CameraRumble.h"

#include "engine/Random.h"
#include "engine/core/Time.h"
#include "input/InputActionsController.h"
#include "player/PlayerBehaviour.h"

namespace {

constexpr float LowFrequency = 0.25f;
constexpr float HighFrequency = 0.75f;

InputActionsController* RumbleService() {
    PlayerBehaviour* hub = PlayerBehaviour::Instance();
    return hub ? hub->InputActionsController() : nullptr;
}

} // namespace

void CameraRumble::OnFirstFrame() {
    if (originalPositionMobile) originalPosition = originalPositionMobile->localPosition();
}

void CameraRumble::OnFrame() {
    InputActionsController* service = RumbleService();
    if (rumble) {
        // Drawn afresh around the rest position each frame, so the jitter never accumulates.
        transform().SetLocalPosition(originalPosition + engine::Random::InsideUnitSphere() * shakeAmount);
        // The status check keeps a rumble that is already running from being started again on each
        // frame.
        if (service && !service->RumbleStatus()) service->StartRumble(LowFrequency, HighFrequency);
    }
    // Timed outside the shake branch, so a rumble still reaches its limit after `rumble` has been
    // switched off.
    if (service && service->RumbleStatus()) {
        currentRumbeTime += engine::Time::DeltaTime();
        if (currentRumbeTime >= rumbleLimit) {
            currentRumbeTime = 0.0f;
            service->StopRumble();
        }
    }
}

void CameraRumble::ResetCameraPosition() {
    rumble = false;
    transform().SetLocalPosition(originalPosition);
    InputActionsController* service = RumbleService();
    if (service && service->RumbleStatus()) service->StopRumble();
}
