/*
 * Reacts to a trigger contact by switching scene objects on, hiding the old weapon's renderer and
 * then destroying its own object.
 */
#include "player/ChristmanSkinManager.h"

#include "engine/core/Engine.h"
#include "engine/physics/Collider.h"
#include "player/PlayerBehaviour.h"
#include "player/PlayerSounds.h"

void ChristmanSkinManager::OnTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().CompareTag("Player")) return;

    if (hat) hat->SetActive(true);
    if (weapon) weapon->SetActive(true);
    if (oldWeaponRenderer) oldWeaponRenderer->SetEnabled(false);
    for (const engine::Ref<engine::GameObject>& piece : christmasObjects)
        if (piece) piece->SetActive(true);

    // The older character is tagged "Player" too, and has no hub.
    if (const PlayerBehaviour* player = PlayerBehaviour::Instance())
        if (PlayerSounds* sounds = player->PlayerSounds()) sounds->PlayCoinClip(pickUpClip);

    // Comes last because the steps above still use this component's references and clip.
    engine::Destroy(gameObject());
}
