/*
 * Closes the evolution as the state exits, releasing movement, resetting the camera and firing the
 * movement trigger.
 */
#include "player/ZombieScreamAnimatorBehaviour.h"

#include "core/GlobalVariables.h"
#include "engine/animation/Animator.h"
#include "player/PlayerBehaviour.h"
#include "player/PlayerEvolutions.h"
#include "presentation/CameraRumble.h"

void ZombieScreamAnimatorBehaviour::OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo&) {
    // Stands outside the null checks, so PlayerMovement is released even without a hub.
    GlobalVariables::IsEvolving = false;
    if (PlayerBehaviour* hub = PlayerBehaviour::Instance())
        if (PlayerEvolutions* ladder = hub->PlayerEvolutions())
            if (CameraRumble* shake = ladder->CameraRumble()) shake->ResetCameraPosition();
    animator.SetTrigger("MoveTrigger");
}
