/*
 * Switches a weapon's edge on and off by two named clip events, starting switched off; without an
 * edge it does nothing.
 */
#include "content/props/Blade.h"

namespace content {

void Blade::OnCreate() { Sheathe(); }

void Blade::Draw() {
    if (edge) edge->SetEnabled(true);
}

void Blade::Sheathe() {
    if (edge) edge->SetEnabled(false);
}

void Blade::WireOperations(engine::Wiring& wiring) {
    wiring.Add(drawOperation, this, &Blade::Draw);
    wiring.Add(sheatheOperation, this, &Blade::Sheathe);
}

} // namespace content
