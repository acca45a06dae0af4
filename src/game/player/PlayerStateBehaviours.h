#pragma once

// Registers the player's state callbacks under the class names its state machines use.
void RegisterPlayerStateBehaviours();
