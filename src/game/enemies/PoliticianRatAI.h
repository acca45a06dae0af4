#pragma once

#include "enemies/AiBase.h"

// A crowd enemy of the mini-games that keeps acting while a cinematic plays: it freezes only
// during an evolution or after the game over. Scene events switch its permission to walk its
// route, so that a mini-game holds its rats until it starts them.
class PoliticianRatAI : public AiBase {
public:
    // Scene event: with the permission off the rat idles instead of walking its route.
    void SetFollowPathPermission(bool status);

    void OnFrame() override;

protected:
    void WireOperations(engine::Wiring& wiring) override;
};
