#include "player/ZombieScreamAnimatorBehaviour.h"

#include "core/GlobalVariables.h"
#include "engine/animation/Animator.h"

void ZombieScreamAnimatorBehaviour::OnStateExit(engine::Animator& animator, const engine::AnimatorStateInfo&) {
    GlobalVariables::IsEvolving = false;
    // Still to come with the evolution ladder: bringing the camera shake to rest
    // (PlayerEvolutions::CameraRumble()->ResetCameraPosition()).
    animator.SetTrigger("MoveTrigger");
}
