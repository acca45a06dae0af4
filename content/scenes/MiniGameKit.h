#pragma once

#include <memory>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

class GameUIManager;
class MiniGameManager;

namespace engine {
class Animator;
class AudioClip;
class AudioSource;
class GameObject;
class Text;
} // namespace engine

namespace content {

class SceneCue;

// What a mini-game scene holds besides its rules: the selection service, the localization, the
// rules object, the image looks, a walled floor, the player with the camera rig (the ladder
// restores the carried form), the HUD with its loader, tips and game-over objects, the
// mini-game canvas with the countdown and its fades, the finish canvas ("Exit") holding the win
// and lose sequences, the voice-over, and two scene events: one at the start (the fade-in) and
// one at the end of the voice-over, which switches the manager's `Started` on.
struct MiniGameKit {
    engine::GameObject* player = nullptr;  // null (logged) without the player templates
    GameUIManager* hud = nullptr;
    engine::GameObject* canvas = nullptr;
    engine::Animator* canvasAnimator = nullptr;
    engine::Text* timeText = nullptr;
    engine::Animator* finishCanvas = nullptr;  // switched off until the end
    engine::GameObject* winCinematic = nullptr;
    engine::GameObject* loseCinematic = nullptr;
    engine::AudioSource* voiceOverSource = nullptr;
    std::shared_ptr<const engine::AudioClip> voiceOver;
    SceneCue* introCue = nullptr;
    SceneCue* startCue = nullptr;
};

struct MiniGameSetting {
    engine::Vector3 playerAt;
    engine::Vector2 floorSize;  // x and z, centred on the origin, walled round
    engine::Color floorColor;
    const char* voiceOver;      // clip path
};

// Seconds from the scene's start to the voice-over.
inline constexpr float TimeToStartVoiceOver = 1.0f;

MiniGameKit BuildMiniGameKit(const MiniGameSetting& setting);

// Hands `manager` the kit's canvas, countdown and voice-over, and wires the cues: the first to
// its fade-in, the second to switch it on.
void AttachMiniGameManager(MiniGameManager& manager, const MiniGameKit& kit);

// A counter on the mini-game canvas: its caption in the current language, and the value's text.
engine::Text& CanvasCounter(const MiniGameKit& kit, const char* name, const char* captionKey, engine::Vector2 anchor);

} // namespace content
