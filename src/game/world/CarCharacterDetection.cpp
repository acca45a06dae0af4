#include "world/CarCharacterDetection.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"

void CarCharacterDetection::OnTriggerEnter(engine::Collider& other) {
    if (!engine::LayerMask::Contains(viewLayerMask, other.gameObject().layer())) return;
    ++objectsTriggeredCounter;
    triggerEnter = true;
}

void CarCharacterDetection::OnTriggerExit(engine::Collider& other) {
    // A stray extra exit must not leave the counter below 0, where no later exit could clear it.
    if (engine::LayerMask::Contains(viewLayerMask, other.gameObject().layer()) && objectsTriggeredCounter > 0)
        --objectsTriggeredCounter;
    if (objectsTriggeredCounter <= 0) triggerEnter = false;
}
