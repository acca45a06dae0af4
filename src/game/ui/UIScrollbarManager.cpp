/*
 * Looks up the scrollbar first, unless one is already set, so the panel receives the resolved
 * reference.
 */
#include "ui/UIScrollbarManager.h"

#include "ui/ConfigurationPanelManager.h"

void UIScrollbarManager::OnCreate() {
    if (!scrollbar) scrollbar = engine::Ref<engine::Scrollbar>(GetComponent<engine::Scrollbar>());
    if (ConfigurationPanelManager* panel = configurationPanelManager.Get()) panel->SetResolutionScrollbar(scrollbar);
}
