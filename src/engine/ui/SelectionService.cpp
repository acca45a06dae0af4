/*
 * Publishes each created service as the current one and restores a lost selection from a reference
 * the caller keeps.
 */
#include "engine/ui/SelectionService.h"

namespace engine {

SelectionService* SelectionService::Current() { return current.Get(); }

void SelectionService::OnCreate() { current.Reset(this); }

void SelectionService::KeepSelected(Ref<GameObject>& remembered) {
    if (GameObject* now = selected.Get())
        remembered.Reset(now);
    else
        selected = remembered;
}

} // namespace engine
