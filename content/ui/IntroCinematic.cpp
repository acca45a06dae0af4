/*
 * Builds the intro cinematic as one object that carries the film's animator, the voice and their
 * controller, with a child canvas for the bars and the caption. The controller receives references
 * to both animators and the audio source, and nothing is told to play here.
 */
#include "content/ui/IntroCinematic.h"

#include "content/ui/ControlWiring.h"
#include "content/ui/WidgetBuilders.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "ui/CinematicController.h"

namespace content {

using namespace engine;

CinematicController& BuildIntroCinematic() {
    GameObject& root = GameObject::Create("IntroCinematic");
    Animator& film = root.AddComponent<Animator>();
    film.SetController(AnimatorController::Load("Animators/IntroCinematic"));
    AudioSource& voice = root.AddComponent<AudioSource>();
    voice.outputGroup = "SFX";
    voice.clip = Resources::LoadAudioClip("Sounds/Cinematic/IntroVoice");
    // A missing clip is logged and the build goes on, so the film can still run without its voice.
    if (!voice.clip) Log::Error("The intro cinematic's voice clip is missing");
    CinematicController& cinematic = root.AddComponent<CinematicController>();
    cinematic.animator = Ref<Animator>(film);
    cinematic.audioSource = Ref<AudioSource>(voice);

    GameObject& canvas = GameObject::Create("CinematicCanvas", &root.transform());
    Animator& overlay = canvas.AddComponent<Animator>();
    overlay.SetController(AnimatorController::Load("Animators/CinematicCanvas"));
    cinematic.cinematicCanvas = Ref<Animator>(overlay);
    constexpr Color Bar = {0.0f, 0.0f, 0.0f, 1.0f};
    // On a layout 1080 high, 0.06 is 64.8 units, about half the bar's height of 130, so both bars
    // sit flush with the screen's edges.
    Panel(canvas.transform(), "TopBar", {0.5f, 0.94f}, {1920.0f, 130.0f}, Bar);
    Panel(canvas.transform(), "BottomBar", {0.5f, 0.06f}, {1920.0f, 130.0f}, Bar);
    LocalizedLabel(canvas.transform(), "CinematicCaption", "CINEMATIC_CAPTION", {0.5f, 0.06f}, {1400.0f, 60.0f}, 34);

    // Placed under the root and not the canvas, so the overlay's animator does not carry the
    // button along.
    Button& skip = CaptionedButton(root.transform(), "SkipCinematicButton", "SKIP", {0.9f, 0.86f}, {200.0f, 64.0f});
    WireClick(skip, Ref<Component>(static_cast<Component&>(cinematic)), "SkipIntroCinematic");
    return cinematic;
}

} // namespace content
