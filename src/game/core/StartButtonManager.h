#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

// The main menu's start button. The scene wires both events; only the mobile one is raised.
class StartButtonManager : public engine::Component {
public:
    engine::Event<> doOnStandaloneClick;
    engine::Event<> doOnMobileClick;

    // Bound to the start button.
    void OnStartClick();

protected:
    void WireOperations(engine::Wiring& wiring) override;
};
