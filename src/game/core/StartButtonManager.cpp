/*
 * Raises the mobile click event when the wired start operation is called.
 */
#include "core/StartButtonManager.h"

void StartButtonManager::OnStartClick() { doOnMobileClick.Invoke(); }

void StartButtonManager::WireOperations(engine::Wiring& wiring) {
    wiring.Add("OnStartClick", this, &StartButtonManager::OnStartClick);
}
