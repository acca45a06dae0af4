/*
 * Registers the component on creation as the hub Instance() returns.
 */
#include "player/PlayerBehaviour.h"

#include "core/SceneSingleton.h"

void PlayerBehaviour::OnCreate() {
    RegisterSceneSingleton(instance, *this);
}
