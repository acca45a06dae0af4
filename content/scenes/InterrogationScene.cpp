/*
 * Builds the interrogation on the shared mini-game kit: first the room, then the manager, then the
 * life bar, and last the suspect that the manager watches. The player starts outside at z -12,
 * facing the side with the door, while the suspect stands inside.
 */
#include "content/scenes/InterrogationScene.h"

#include "content/scenes/MiniGameKit.h"
#include "content/scenes/Scenery.h"
#include "content/templates/CrowdTemplates.h"
#include "content/ui/WidgetBuilders.h"
#include "core/quests/CAIInterrogationManager.h"
#include "enemies/AiBase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"

namespace content {

namespace {

using namespace engine;

constexpr Color PostColor = {0.25f, 0.32f, 0.55f};
constexpr int SuspectLife = 600;  // a dozen blows

// The post's room, 12 by 12, its door a gap in the south wall.
void BuildPost() {
    // Centred at height 1.5 and 3 high, the walls stand on the ground at zero.
    Scenery("PostNorth", {0.0f, 1.5f, 6.0f}, {12.0f, 3.0f, 0.5f}, PostColor);
    Scenery("PostEast", {6.0f, 1.5f, 0.0f}, {0.5f, 3.0f, 12.0f}, PostColor);
    Scenery("PostWest", {-6.0f, 1.5f, 0.0f}, {0.5f, 3.0f, 12.0f}, PostColor);
    // The two southern pieces cover x from 2 to 6 and from -6 to -2, which leaves a doorway 4 wide
    // in the middle.
    Scenery("PostSouthEast", {4.0f, 1.5f, -6.0f}, {4.0f, 3.0f, 0.5f}, PostColor);
    Scenery("PostSouthWest", {-4.0f, 1.5f, -6.0f}, {4.0f, 3.0f, 0.5f}, PostColor);
}

} // namespace

void BuildInterrogationScene() {
    MiniGameKit kit = BuildMiniGameKit({{0.0f, 0.0f, -12.0f}, {40.0f, 40.0f}, {0.40f, 0.38f, 0.34f},
                                        "Sounds/MiniGames/InterrogationVoiceOver"});
    BuildPost();
    GameObject& rules = GameObject::Create("CAIInterrogationManager");
    CAIInterrogationManager& interrogation = rules.AddComponent<CAIInterrogationManager>();
    AttachMiniGameManager(interrogation, kit);

    LocalizedLabel(kit.canvas->transform(), "EnemyLifeCaption", "MINIGAME_SUSPECT", {0.5f, 0.845f}, {400.0f, 40.0f}, 30);
    Image& life = Panel(kit.canvas->transform(), "EnemyLife", {0.5f, 0.81f}, {500.0f, 26.0f}, {0.85f, 0.12f, 0.10f, 1.0f});
    // A horizontal fill lets the bar shrink along its width without resizing the panel.
    life.fillMethod = Image::FillMethod::Horizontal;
    interrogation.enemyLife = Ref<Image>(life);

    // ObjectType serves as the index into CrowdTemplates, so the two must keep the same order.
    GameObject* suspect = Instantiate(Template::Find(CrowdTemplates[static_cast<std::size_t>(::ObjectType::Man)]), Vector3{0.0f, 0.0f, 2.0f});
    // Without a suspect the room, canvas and manager remain, but the manager's enemy stays unset.
    if (!suspect) return;
    suspect->SetName("Suspect");
    AiBase& ai = *suspect->GetComponent<AiBase>();
    // Set on this instance after creation, so other enemies from the same template keep their own
    // life.
    ai.attributes.Life = SuspectLife;
    interrogation.enemy = Ref<AiBase>(ai);
    interrogation.objectsToDeactivateOnFinish.emplace_back(*suspect);
}

} // namespace content
