/*
 * Filters the engine's graphics into HUD and in-world lists, keeping the order in which FindAll
 * returns them and dropping those that are disabled or sit under a hidden panel.
 */
#include "app/window/ShownWidgets.h"

#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/ui/Graphic.h"

namespace app {

bool ShownWidgets::IsShown(const engine::Graphic& widget) {
    if (!widget.IsActiveAndEnabled()) return false;
    // The climb starts at the widget itself and ends at the root, so a hidden panel at any height
    // takes the widget with it.
    for (const engine::Transform* t = &widget.transform(); t; t = t->parent()) {
        const engine::Animator* animator = t->gameObject().GetComponent<engine::Animator>();
        // During a transition the panel still counts as shown, so it can be seen moving in or out.
        // A disabled animator hides nothing.
        if (animator && animator->IsActiveAndEnabled() && !animator->IsInTransition() &&
            animator->CurrentStateName() == HiddenState)
            return false;
    }
    return true;
}

namespace {
std::vector<engine::Graphic*> Shown(bool inWorld) {
    std::vector<engine::Graphic*> shown;
    for (engine::Graphic* widget : engine::Engine::Current().FindAll<engine::Graphic>())
        if (widget->inWorld == inWorld && ShownWidgets::IsShown(*widget)) shown.push_back(widget);
    return shown;
}
} // namespace

std::vector<engine::Graphic*> ShownWidgets::InDrawOrder() { return Shown(false); }

std::vector<engine::Graphic*> ShownWidgets::InWorld() { return Shown(true); }

} // namespace app
