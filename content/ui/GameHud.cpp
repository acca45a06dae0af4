/*
 * Builds the in-game display as children of one "HUD" object and hands the elements that change
 * during play to the GameUIManager on that object, through its Ref fields. BuildGameHud creates
 * the manager first and passes it to one builder per group; each builder creates its widgets,
 * stores the references and wires buttons to the manager's operations by name. Creation order is
 * also drawing order: the controls come first, then the displays, the subtitles and the menus,
 * with the loading screen on top. The touch controls and the game-over panel share the list
 * gameOverObjects, so their builders must run in the order given.
 */
#include "content/ui/GameHud.h"

#include <string>

#include "content/ui/ControlWiring.h"
#include "content/ui/LoadingScreen.h"
#include "content/ui/ScreenLayout.h"
#include "content/ui/WidgetBuilders.h"
#include "core/LoadingScreenBarSystem.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Text.h"
#include "ui/GameUIManager.h"

namespace content {

namespace {

using namespace engine;

// Sizes are in layout units, while anchors throughout are fractions of the canvas from 0 to 1.
constexpr Vector2 SmallButton = {120.0f, 120.0f};
constexpr Vector2 MenuButtonSize = {380.0f, 90.0f};
// This name is the sole link between the label made in BuildGameHud and the lookup in
// HudSubtitleText, so both must use the constant.
constexpr const char* SubtitleTextName = "SubtitleText";

GameObject& Group(const char* name, Transform& parent) { return GameObject::Create(name, &parent); }

// A radial cool-down dial laid over a button.
Ref<Image> CooldownDial(Button& button, const char* name) {
    // The dial copies the button's anchor and size once, so it must be made after the button is
    // laid out, and moving the button later would leave the dial behind.
    Image& image = GameObject::Create(name, &button.transform()).AddComponent<Image>();
    image.anchor = button.anchor;
    image.size = button.size;
    image.color = {0.0f, 0.0f, 0.0f, 0.5f};
    image.fillMethod = Image::FillMethod::Radial;
    return Ref<Image>(image);
}

// The anchor is the centre of the touch area, not a corner. On a layout 1920 wide, the move stick
// at 0.15 is centred at 288 and its 480 wide area reaches from 48 to 528.
Joystick& MakeJoystick(Transform& parent, const char* name, Vector2 anchor) {
    Joystick& joystick = GameObject::Create(name, &parent).AddComponent<Joystick>();
    joystick.anchor = anchor;
    joystick.size = {480.0f, 480.0f};  // the floating joystick's touch area
    joystick.radius = 80.0f;
    return joystick;
}

// A missing picture is logged by name and returned as null, so the rest of the HUD is still built;
// a caller must expect a null sprite.
std::shared_ptr<const Sprite> LifePicture(const char* name) {
    auto sprite = Resources::LoadSprite(std::string("Sprites/Hud/") + name);
    if (!sprite) Log::Error(std::string("HUD: missing life bar picture ") + name);
    return sprite;
}

// The on-screen controls: both joysticks on the thumbs, the action buttons at the right edge.
void BuildMobileInputs(GameUIManager& hud, Transform& canvas) {
    GameObject& group = Group("MobileInputs", canvas);
    Transform& inputs = group.transform();
    hud.mobileInputs = Ref<GameObject>(group);
    // The wiring takes a plain Component, hence the cast. The same reference serves the buttons
    // below, and through it the calls stop once the manager is gone.
    const Ref<Component> target(static_cast<Component&>(hud));

    Joystick& move = MakeJoystick(inputs, "MoveJoystick", {0.15f, 0.28f});
    Joystick& rotate = MakeJoystick(inputs, "RotateJoystick", {0.62f, 0.28f});
    hud.moveJoystick = Ref<Joystick>(move);
    hud.rotateJoystick = Ref<Joystick>(rotate);

    Button& attack = CaptionedButton(inputs, "AttackButton", "HUD_ATTACK", {0.93f, 0.16f}, {170.0f, 170.0f});
    Button& combo = CaptionedButton(inputs, "ComboButton", "HUD_COMBO", {0.93f, 0.37f}, SmallButton);
    Button& roll = CaptionedButton(inputs, "RollButton", "HUD_ROLL", {0.84f, 0.16f}, SmallButton);
    Button& jump = CaptionedButton(inputs, "JumpButton", "HUD_JUMP", {0.84f, 0.37f}, SmallButton);
    Button& sprint = CaptionedButton(inputs, "SprintButton", "HUD_SPRINT", {0.93f, 0.57f}, SmallButton);
    Button& dance = CaptionedButton(inputs, "DanceButton", "HUD_DANCE", {0.84f, 0.57f}, SmallButton);
    Button& evolution = CaptionedButton(inputs, "EvolutionButton", "HUD_EVOLVE", {0.885f, 0.76f}, {200.0f, 90.0f});
    Button& pause = CaptionedButton(inputs, "PauseButton", "HUD_PAUSE", {0.96f, 0.93f}, {110.0f, 70.0f});

    // The compiler does not check these operation names. Renaming a method of the manager without
    // changing its string here builds cleanly and shows up as a logged error at the first click.
    WireClick(attack, target, "Attack");
    WireClick(combo, target, "Combo");
    WireClick(roll, target, "Roll");
    WireClick(jump, target, "Jump");
    WireClick(dance, target, "Dance");
    WireClick(evolution, target, "Evolution");
    // The resume button of the pause menu is wired to this same operation, also without an
    // argument, so the operation itself has to tell pausing from resuming.
    WireClick(pause, target, "PauseManager");
    // Sprint lasts while the finger holds the button.
    WireEvent(sprint.onPointerDown, target, "Sprint", true);
    // The release must pass false to pair with the true sent on press; no other wiring here ends a
    // sprint.
    WireEvent(sprint.onPointerUp, target, "Sprint", false);

    hud.rollButton = Ref<Button>(roll);
    hud.evolutionButton = Ref<GameObject>(evolution.gameObject());
    // The braces replace whatever the list held, so a further combo dial belongs inside them.
    hud.comboCooldownImages = {CooldownDial(combo, "ComboCooldown")};
    hud.sprintCooldownImage = {CooldownDial(sprint, "SprintCooldown")};

    // The controls leave the screen at the game over, and come back with a restart.
    for (GameObject* control : {&move.gameObject(), &rotate.gameObject(), &attack.gameObject(), &combo.gameObject(),
                                &roll.gameObject(), &jump.gameObject(), &sprint.gameObject(), &dance.gameObject(),
                                &evolution.gameObject(), &pause.gameObject()})
        hud.gameOverObjects.push_back({Ref<GameObject>(*control), false});
}

// Life, evolution and score along the top edge.
void BuildRunDisplay(GameUIManager& hud, Transform& canvas) {
    Image& lifeBar = Panel(canvas, "LifeBar", {0.17f, 0.95f}, {420.0f, 36.0f}, Color::White());
    lifeBar.fillMethod = Image::FillMethod::Horizontal;
    // The four pictures are loaded while the HUD is built, so a missing one is logged at once and
    // not first when the player's life drops to its level.
    hud.fullBarTexture = LifePicture("LifeFull");
    hud.normalBarTexture = LifePicture("LifeNormal");
    hud.middleBarTexture = LifePicture("LifeMiddle");
    hud.lowBarTexture = LifePicture("LifeLow");
    lifeBar.sprite = hud.fullBarTexture;
    hud.lifeBar = Ref<Image>(lifeBar);
    // The text takes the bar's own anchor and size and so lies exactly over it; being its child,
    // it is also drawn on top.
    hud.lifeText = Ref<Text>(Label(lifeBar.transform(), "LifeText", lifeBar.anchor, lifeBar.size, 26));

    // Shares the life bar's x anchor and width, which lines the two up at both ends. Change them
    // together.
    Image& evolutionBar = Panel(canvas, "EvolutionBar", {0.17f, 0.905f}, {420.0f, 18.0f}, {0.55f, 0.3f, 0.95f, 1.0f});
    evolutionBar.fillMethod = Image::FillMethod::Horizontal;
    hud.evolutionBar = Ref<Image>(evolutionBar);

    // The caption is aligned right and the number left, so they meet whatever their lengths. On a
    // layout 1920 wide the caption's box ends near 1531 and the number's begins near 1541, a gap
    // of about 10.
    LocalizedLabel(canvas, "ScoreCaption", "HUD_SCORE", {0.74f, 0.95f}, {220.0f, 50.0f}, 30, Text::Alignment::Right);
    hud.scoreText = Ref<Text>(Label(canvas, "ScoreText", {0.86f, 0.95f}, {220.0f, 50.0f}, 34, Text::Alignment::Left));
}

// The quest and mini-game panels share the top centre; one shows at a time.
void BuildQuestPanels(GameUIManager& hud, Transform& canvas) {
    constexpr Color Backdrop = {0.0f, 0.0f, 0.0f, 0.45f};
    Image& quest = Panel(canvas, "QuestPanel", {0.5f, 0.85f}, {720.0f, 190.0f}, Backdrop);
    Transform& q = quest.transform();
    // Anchors of nested widgets still count from the whole canvas and not from the panel: the
    // title's 0.92 lies 0.07 above the panel's centre at 0.85. Moving the panel means shifting the
    // anchors of its children by the same amount.
    LocalizedLabel(q, "QuestTitle", "HUD_QUEST", {0.5f, 0.92f}, {400.0f, 40.0f}, 30);
    hud.questDescriptionText = Ref<Text>(Label(q, "QuestDescription", {0.5f, 0.875f}, {680.0f, 40.0f}, 24));
    // The reached count is aligned right and the required one left, around a slash at 0.5. Counts
    // such as 3 and 12 therefore grow away from the slash and never push it aside.
    hud.currentObjetivesReachedText = Ref<Text>(Label(q, "ObjetivesReached", {0.47f, 0.83f}, {100.0f, 40.0f}, 28, Text::Alignment::Right));
    // assign: g++ 12 misreads a one-character literal assigned here (-Wrestrict).
    Label(q, "ObjetivesSeparator", {0.5f, 0.83f}, {30.0f, 40.0f}, 28).text.assign(1, '/');
    hud.requiredObjetivesText = Ref<Text>(Label(q, "RequiredObjetives", {0.53f, 0.83f}, {100.0f, 40.0f}, 28, Text::Alignment::Left));
    LocalizedLabel(q, "TimeCaption", "HUD_TIME", {0.36f, 0.785f}, {140.0f, 36.0f}, 24, Text::Alignment::Right);
    hud.questRemainingTimeText = Ref<Text>(Label(q, "QuestRemainingTime", {0.44f, 0.785f}, {120.0f, 36.0f}, 24, Text::Alignment::Left));
    LocalizedLabel(q, "RewardCaption", "HUD_REWARD", {0.57f, 0.785f}, {160.0f, 36.0f}, 24, Text::Alignment::Right);
    hud.rewardText = Ref<Text>(Label(q, "RewardText", {0.65f, 0.785f}, {120.0f, 36.0f}, 24, Text::Alignment::Left));
    // Holding the panel's object lets the manager switch the whole group at once. Unlike the
    // mini-game panel, this one is left switched on.
    hud.questContainer = Ref<GameObject>(quest.gameObject());

    Image& miniGame = Panel(canvas, "MiniGamePanel", {0.5f, 0.87f}, {600.0f, 150.0f}, Backdrop);
    Transform& m = miniGame.transform();
    LocalizedLabel(m, "MiniGameTitle", "HUD_MINI_GAME", {0.5f, 0.92f}, {400.0f, 40.0f}, 30);
    hud.miniGameNameText = Ref<Text>(Label(m, "MiniGameName", {0.5f, 0.875f}, {560.0f, 40.0f}, 26));
    LocalizedLabel(m, "TimeCaption", "HUD_TIME", {0.46f, 0.83f}, {140.0f, 36.0f}, 24, Text::Alignment::Right);
    hud.miniGameRemainingTimeText = Ref<Text>(Label(m, "MiniGameRemainingTime", {0.54f, 0.83f}, {120.0f, 36.0f}, 24, Text::Alignment::Left));
    hud.miniGameContainer = Ref<GameObject>(miniGame.gameObject());
    miniGame.gameObject().SetActive(false);  // only mini-game scenes show it
}

void BuildPauseMenu(GameUIManager& hud, Transform& canvas) {
    const Ref<Component> target(static_cast<Component&>(hud));
    // The size is left empty because CoverScreen lays the panel out right after.
    Image& menu = Panel(canvas, "PauseMenu", {0.5f, 0.5f}, {}, {0.0f, 0.0f, 0.0f, 0.6f});
    CoverScreen(menu);  // the game beneath stands still
    LocalizedLabel(menu.transform(), "PauseTitle", "HUD_PAUSE", {0.5f, 0.7f}, {600.0f, 90.0f}, 56);
    Button& resume = CaptionedButton(menu.transform(), "ResumeButton", "HUD_RESUME", {0.5f, 0.5f}, MenuButtonSize);
    Button& leave = CaptionedButton(menu.transform(), "PauseMenuButton", "HUD_MAIN_MENU", {0.5f, 0.37f}, MenuButtonSize);
    WireClick(resume, target, "PauseManager");
    WireClick(leave, target, "LoadMainMenu");
    hud.pauseMenu = Ref<GameObject>(menu.gameObject());
    hud.resumeButtonSelectable = Ref<GameObject>(resume.gameObject());
    // Switched off last, once its contents are built and wired; the manager reaches it again
    // through pauseMenu.
    menu.gameObject().SetActive(false);
}

// Hidden while the run lasts; the game over shows it.
void BuildGameOverPanel(GameUIManager& hud, Transform& canvas) {
    const Ref<Component> target(static_cast<Component&>(hud));
    Image& panel = Panel(canvas, "GameOverPanel", {0.5f, 0.5f}, {}, {0.1f, 0.0f, 0.0f, 0.7f});
    CoverScreen(panel);
    LocalizedLabel(panel.transform(), "GameOverTitle", "HUD_GAME_OVER", {0.5f, 0.7f}, {700.0f, 100.0f}, 64);
    Button& restart = CaptionedButton(panel.transform(), "RestartButton", "HUD_RESTART", {0.5f, 0.5f}, MenuButtonSize);
    Button& leave = CaptionedButton(panel.transform(), "MenuButton", "HUD_MAIN_MENU", {0.5f, 0.37f}, MenuButtonSize);
    WireClick(restart, target, "RestartLevel");
    WireClick(leave, target, "LoadMainMenu");
    panel.gameObject().SetActive(false);
    // The flag is the state an object takes at the game over: true for this panel, false for the
    // ten controls that BuildMobileInputs listed. Inserting at the front puts the panel ahead of
    // those controls, giving eleven entries.
    hud.gameOverObjects.insert(hud.gameOverObjects.begin(), {Ref<GameObject>(panel.gameObject()), true});
}

} // namespace

GameUIManager& BuildGameHud() {
    // Has to stand before the manager is added and last until its final field is set, which is why
    // it spans the whole function.
    Engine::BuildScope scope;  // the HUD's creation step switches groups its fields name
    GameObject& canvas = GameObject::Create("HUD");
    GameUIManager& hud = canvas.AddComponent<GameUIManager>();
    Transform& root = canvas.transform();

    BuildMobileInputs(hud, root);
    // The desktop hints and the touch controls are both built, with no platform check here; the
    // manager holds both groups and can switch between them.
    GameObject& pcIndicators = Group("PcIndicators", root);
    LocalizedLabel(pcIndicators.transform(), "ControlsHint", "HUD_PC_HINT", {0.5f, 0.05f}, {900.0f, 40.0f}, 24);
    hud.pcIndicators = Ref<GameObject>(pcIndicators);

    BuildRunDisplay(hud, root);
    BuildQuestPanels(hud, root);
    // The voiced lines' subtitles, low in the middle, under the menus.
    Label(root, SubtitleTextName, {0.5f, 0.2f}, {1100.0f, 60.0f}, 30);
    BuildPauseMenu(hud, root);
    BuildGameOverPanel(hud, root);
    hud.loadingManager = Ref<LoadingScreenBarSystem>(BuildLoadingScreen(root));  // drawn above the rest
    return hud;
}

// Looks the label up by name at each call instead of keeping a reference in the manager. The
// result is null when the object or its Text is gone, so callers must check it.
Text* HudSubtitleText(const GameUIManager& hud) {
    Transform* subtitle = hud.transform().Find(SubtitleTextName);
    return subtitle ? subtitle->gameObject().GetComponent<Text>() : nullptr;
}

} // namespace content
