/*
 * Activates one randomly drawn object of the list on the first frame and keeps its index.
 */
#include "ui/IntroGorvoSwitcher.h"

#include "engine/Random.h"

void IntroGorvoSwitcher::OnFirstFrame() {
    if (gorvoList.empty()) return;
    randomInt = engine::Random::Range(0, static_cast<int>(gorvoList.size()) - 1);
    if (engine::GameObject* variant = gorvoList[static_cast<std::size_t>(randomInt)].Get()) variant->SetActive(true);
}
