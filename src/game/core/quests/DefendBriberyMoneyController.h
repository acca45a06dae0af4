#pragma once

#include "world/MoneyController.h"

// The coin of the coin defence: an object tagged "Player" that takes it scores for the player
// when it is on the player's layer, and for the rats on any other. Then it behaves as any
// pickup: the sound, the effect on the player's run, the quest count and the retirement.
class DefendBriberyMoneyController : public MoneyController {
public:
    static constexpr int PlayerLayer = 11;

    void OnTriggerEnter(engine::Collider& other) override;
};
