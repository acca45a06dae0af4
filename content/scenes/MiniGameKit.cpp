/*
 * Builds what the mini-game scenes share and hands it back as a kit of pointers to the parts. A
 * scene calls BuildMiniGameKit first, adds its own manager component, and then passes both to
 * AttachMiniGameManager, which connects the manager to the canvas, the voice-over and the two
 * cues. Scenes that show counters add them to the kit's canvas with CanvasCounter. The intro cue
 * triggers the fade-in, and the start cue, timed to the end of the voice-over, starts the game.
 */
#include "content/scenes/MiniGameKit.h"

#include <string>

#include "JsonMultiLanguage/MultiLanguageController.h"
#include "content/scenes/ImageQuality.h"
#include "content/scenes/SceneCue.h"
#include "content/scenes/Scenery.h"
#include "content/templates/PlayerTemplates.h"
#include "content/ui/ControlWiring.h"
#include "content/ui/GameHud.h"
#include "content/ui/WidgetBuilders.h"
#include "core/GameController.h"
#include "core/quests/MiniGameManager.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/SelectionService.h"
#include "engine/ui/Text.h"
#include "ui/GameUIManager.h"

namespace content {

namespace {

using namespace engine;

constexpr float WallHeight = 4.0f;
constexpr Color WallColor = {0.58f, 0.58f, 0.56f};

// Lays a ground box and four walls around a playable area of the given size, centred on the
// origin. The ground is 2 larger each way so that it also reaches under the walls, which are 1
// thick.
void BuildFloor(Vector2 size, Color color) {
    GameObject& ground = GameObject::Create("Ground");
    // The box is 1 thick, so lowering its centre by half puts the walking surface at height 0.
    ground.transform().SetPosition({0.0f, -0.5f, 0.0f});
    const Vector3 extent{size.x + 2.0f, 1.0f, size.y + 2.0f};
    // Collider and mesh share one extent, so what is seen matches what is stood on.
    ground.AddComponent<BoxCollider>().size = extent;
    MeshRenderer& look = ground.AddComponent<MeshRenderer>();
    look.size = extent;
    look.SetMaterial(std::make_shared<Material>("Ground", color));

    // Half a wall's thickness beyond the edge keeps the inner face on the edge. For a size of 50
    // the centre is at 25.5 and the wall spans 25 to 26.
    const float x = size.x / 2.0f + 0.5f;
    const float z = size.y / 2.0f + 0.5f;
    // Every wall is as long as the ground, so neighbours overlap at the corners and leave no gap.
    Scenery("WallNorth", {0.0f, WallHeight / 2.0f, z}, {size.x + 2.0f, WallHeight, 1.0f}, WallColor);
    Scenery("WallSouth", {0.0f, WallHeight / 2.0f, -z}, {size.x + 2.0f, WallHeight, 1.0f}, WallColor);
    Scenery("WallEast", {x, WallHeight / 2.0f, 0.0f}, {1.0f, WallHeight, size.y + 2.0f}, WallColor);
    Scenery("WallWest", {-x, WallHeight / 2.0f, 0.0f}, {1.0f, WallHeight, size.y + 2.0f}, WallColor);
}

// The canvas of the mini-game: the countdown at the top centre, under the HUD's menus.
void BuildCanvas(MiniGameKit& kit) {
    GameObject& canvas = GameObject::Create("MiniGameCanvas");
    Animator& fades = canvas.AddComponent<Animator>();
    fades.SetController(AnimatorController::Load("Animators/MiniGameCanvas"));
    Text& time = Label(canvas.transform(), "TimeText", {0.5f, 0.9f}, {260.0f, 70.0f}, 56);
    time.text = "01:00";
    kit.canvas = &canvas;
    kit.canvasAnimator = &fades;
    kit.timeText = &time;
}

// Hidden until the end; its "Exit" brings it in with one of the two sequences.
void BuildFinishCanvas(MiniGameKit& kit) {
    GameObject& finish = GameObject::Create("FinishCanvas");
    Animator& exit = finish.AddComponent<Animator>();
    exit.SetController(AnimatorController::Load("Animators/MiniGameFinish"));
    Text& won = LocalizedLabel(finish.transform(), "WinCinematic", "MINIGAME_WON", {0.5f, 0.6f}, {900.0f, 120.0f}, 80);
    Text& lost = LocalizedLabel(finish.transform(), "LoseCinematic", "MINIGAME_LOST", {0.5f, 0.6f}, {900.0f, 120.0f}, 80);
    // Both results start inactive inside a canvas that is inactive too, so showing one takes the
    // canvas and that one label.
    won.gameObject().SetActive(false);
    lost.gameObject().SetActive(false);
    finish.SetActive(false);
    // The kit's finishCanvas is the Animator on the canvas, not the object itself.
    kit.finishCanvas = &exit;
    kit.winCinematic = &won.gameObject();
    kit.loseCinematic = &lost.gameObject();
}

// Each cue gets an object of its own, with its delay in the same unit as the clip's length.
SceneCue& Cue(const char* name, float delay) {
    SceneCue& cue = GameObject::Create(name).AddComponent<SceneCue>();
    cue.delay = delay;
    return cue;
}

} // namespace

// Creates the shared services first, then the floor, the player, the interface and the voice-over.
// The clip has to be loaded before the cues, because its length sets the start cue's delay. The
// kit's pointers do not own what they point to.
MiniGameKit BuildMiniGameKit(const MiniGameSetting& setting) {
    MiniGameKit kit;
    GameObject::Create("EventSystem").AddComponent<SelectionService>();
    GameObject::Create("MultiLanguageController").AddComponent<MultiLanguageController>();
    GameObject::Create("GameController").AddComponent<GameController>();
    BuildImageQuality();
    BuildFloor(setting.floorSize, setting.floorColor);
    kit.player = SpawnPlayerWithCamera(setting.playerAt);

    kit.hud = &BuildGameHud();
    BuildCanvas(kit);
    BuildFinishCanvas(kit);

    GameObject& voice = GameObject::Create("VoiceOver");
    kit.voiceOverSource = &voice.AddComponent<AudioSource>();
    kit.voiceOverSource->outputGroup = "SFX";
    kit.voiceOver = Resources::LoadAudioClip(setting.voiceOver);
    // A missing clip is logged and the scene is still built; the kit then carries an empty
    // voice-over.
    if (!kit.voiceOver) Log::Error(std::string("mini-game: missing voice-over ") + setting.voiceOver);

    kit.introCue = &Cue("IntroCue", 0.0f);
    // With a clip of 10 seconds the start comes 10 seconds after the voice-over's start time.
    // Without a clip only that start time remains, so the game still begins.
    kit.startCue = &Cue("StartCue", TimeToStartVoiceOver + (kit.voiceOver ? kit.voiceOver->length : 0.0f));
    return kit;
}

// Fills the fields that every mini-game manager shares. The finish canvas and its two result
// labels are left to the scene, which can take them from the kit.
void AttachMiniGameManager(MiniGameManager& manager, const MiniGameKit& kit) {
    manager.miniGameCanvas = Ref<GameObject>(kit.canvas);
    manager.miniGameCanvasAnimator = Ref<Animator>(kit.canvasAnimator);
    manager.timeText = Ref<Text>(kit.timeText);
    manager.miniGameAudioSource = Ref<AudioSource>(kit.voiceOverSource);
    manager.minigameVoiceOver = kit.voiceOver;
    // The same constant goes into the start cue's delay, so the audio and the start of play stay
    // in step.
    manager.timeToStartAudio = TimeToStartVoiceOver;

    const Ref<Component> target(static_cast<Component&>(manager));
    WireEvent(kit.introCue->onCue, target, "OnPlayFadeIn");
    // Started is a property, not a wired operation: the scene binds the event to it.
    kit.startCue->onCue.AddPersistentListener([self = Ref<MiniGameManager>(manager)] {
        // The manager is looked up again when the cue fires, and nothing happens if it can no
        // longer be reached.
        if (MiniGameManager* m = self.Get()) m->SetStarted(true);
    });
}

// Adds a captioned number to the mini-game canvas and returns only the number's text, which the
// caller gives to its manager to update.
Text& CanvasCounter(const MiniGameKit& kit, const char* name, const char* captionKey, Vector2 anchor) {
    Transform& canvas = kit.canvas->transform();
    // Caption and number meet at the anchor, a small gap apart, whatever the screen's width.
    constexpr float Gap = 12.0f;
    constexpr Vector2 CaptionSize{360.0f, 50.0f}, ValueSize{160.0f, 50.0f};
    // The joined name is a temporary that lasts only until this statement ends.
    Text& caption = LocalizedLabel(canvas, (std::string(name) + "Caption").c_str(), captionKey, anchor, CaptionSize, 32,
                                   Text::Alignment::Right);
    // Offsets apply to the centre of a label. The caption moves left by 180 + 6 = 186, so its
    // right edge lies 6 left of the anchor; the number moves right by 80 + 6 = 86, so its left
    // edge lies 6 right of it. Together that makes the gap of 12.
    caption.anchoredPosition = {-(CaptionSize.x / 2.0f + Gap / 2.0f), 0.0f};
    Text& value = Label(canvas, name, anchor, ValueSize, 36, Text::Alignment::Left);
    value.anchoredPosition = {ValueSize.x / 2.0f + Gap / 2.0f, 0.0f};
    // Shown until the first update, so the counter does not start blank.
    value.text = "0";
    return value;
}

} // namespace content
