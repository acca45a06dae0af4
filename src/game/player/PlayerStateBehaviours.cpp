/*
 * Links six callback classes to the strings by which state machines refer to them. Each string is
 * a lookup key, so renaming a class or its string here alone would break the match with the
 * machines.
 */
#include "player/PlayerStateBehaviours.h"

#include "engine/animation/StateBehaviour.h"
#include "player/AttackAnimatorBehaviour.h"
#include "player/BattleCryAnimatorBehaviour.h"
#include "player/DanceAnimatorBehaviour.h"
#include "player/HitAnimatorBehaviour.h"
#include "player/RollAnimatorBehaviout.h"
#include "player/ZombieScreamAnimatorBehaviour.h"

void RegisterPlayerStateBehaviours() {
    engine::StateBehaviour::Register<AttackAnimatorBehaviour>("AttackAnimatorBehaviour");
    // The key repeats the class name's spelling exactly, ending included.
    engine::StateBehaviour::Register<RollAnimatorBehaviout>("RollAnimatorBehaviout");
    engine::StateBehaviour::Register<HitAnimatorBehaviour>("HitAnimatorBehaviour");
    engine::StateBehaviour::Register<DanceAnimatorBehaviour>("DanceAnimatorBehaviour");
    engine::StateBehaviour::Register<BattleCryAnimatorBehaviour>("BattleCryAnimatorBehaviour");
    engine::StateBehaviour::Register<ZombieScreamAnimatorBehaviour>("ZombieScreamAnimatorBehaviour");
}
