#pragma once

namespace engine {
class GameObject;
}

namespace content {

// Scene 1's quests: the quest giver with both languages' lists, the quest arrow as a child of
// `player`, and the five mini-game entrances, switched off. The quest giver lists the four whose
// scenes exist; the pig boss's is still to come.
void BuildCityQuests(engine::GameObject& player);

// Scene 1's pickup spawner and its places along the streets, each with its pickup template.
void BuildCityPickups();

} // namespace content
