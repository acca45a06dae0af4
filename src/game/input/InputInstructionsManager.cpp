/*
 * Shows the touch help each time the panel is enabled.
 */
#include "input/InputInstructionsManager.h"

void InputInstructionsManager::OnEnable() {
    instructions = mobileInstructions;
    if (instructions) instructions->SetActive(true);
}
