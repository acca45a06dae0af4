#include "core/quests/QuestDirectionIndicatorManager.h"

#include "engine/core/Transform.h"

bool QuestDirectionIndicatorManager::IsShown() const {
    const engine::MeshRenderer* arrow = arrowMeshRenderer.Get();
    return arrow && arrow->enabled();
}

void QuestDirectionIndicatorManager::SetShown(bool shown) {
    if (engine::MeshRenderer* arrow = arrowMeshRenderer.Get()) arrow->SetEnabled(shown);
}

void QuestDirectionIndicatorManager::OnFrame() {
    // A destroyed target reads empty; one that is only switched off is still a target.
    engine::GameObject* target = objectToLookAt.Get();
    if (!target) {
        SetShown(false);
        return;
    }
    // A target at the arrow's own position keeps the rotation.
    transform().LookAt(target->transform().position());
}
