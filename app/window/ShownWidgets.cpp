#include "app/window/ShownWidgets.h"

#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/ui/Graphic.h"

namespace app {

bool ShownWidgets::IsShown(const engine::Graphic& widget) {
    if (!widget.IsActiveAndEnabled()) return false;
    for (const engine::Transform* t = &widget.transform(); t; t = t->parent()) {
        const engine::Animator* animator = t->gameObject().GetComponent<engine::Animator>();
        if (animator && animator->IsActiveAndEnabled() && !animator->IsInTransition() &&
            animator->CurrentStateName() == HiddenState)
            return false;
    }
    return true;
}

std::vector<engine::Graphic*> ShownWidgets::InDrawOrder() {
    std::vector<engine::Graphic*> shown;
    for (engine::Graphic* widget : engine::Engine::Current().FindAll<engine::Graphic>())
        if (IsShown(*widget)) shown.push_back(widget);
    return shown;
}

} // namespace app
