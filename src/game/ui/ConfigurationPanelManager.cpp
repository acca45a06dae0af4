/*
 * Applies the choices of an options panel to the engine, the player or GlobalVariables as each
 * handler is called. OnEnable prepares the controls: the first time it builds the resolution list
 * and selects the current size, and each time it reloads the volumes through ConfigurationManager,
 * whose keys and decibel formula the volume handlers here share. AddResolutions,
 * PrintCurrentResolution and ChangeResolution depend on one numbering of the list, full-screen
 * entries first and window entries after them. Handlers skip objects that are absent, and the
 * numeric ones check their range before they index anything.
 */
#include "ui/ConfigurationPanelManager.h"

#include <cmath>
#include <string>

#include "JsonMultiLanguage/MultiLanguageController.h"
#include "core/GlobalVariables.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Engine.h"
#include "engine/rendering/QualitySettings.h"
#include "engine/ui/Button.h"
#include "player/PlayerBehaviour.h"
#include "player/PlayerMovement.h"
#include "ui/ConfigurationManager.h"

namespace {

// Look sensitivity by whole slider step, 1 to 5.
constexpr float SensitivitySteps[] = {0.025f, 0.05f, 0.1f, 0.125f, 0.25f};

// Text of the placeholder entry that SetDisabledItemsOnMobile puts into the dropdowns.
constexpr const char* MobileEntry = "-.";

// Each kind of control has its own `interactable`, so the kind is found by casting. A null control
// fails all three casts and is passed over, as is a graphic of another kind.
void MakeNonInteractive(engine::Graphic* control) {
    if (auto* button = dynamic_cast<engine::Button*>(control)) button->interactable = false;
    else if (auto* slider = dynamic_cast<engine::Slider*>(control)) slider->interactable = false;
    else if (auto* dropdown = dynamic_cast<engine::Dropdown*>(control)) dropdown->interactable = false;
}

} // namespace

void ConfigurationPanelManager::OnEnable() {
    // The order matters: PrintCurrentResolution compares `resolutions` with currentResolution and
    // selects an entry of the dropdown, so the list must be filled and the size read before it
    // runs.
    if (!resolutionsListed) {
        resolutionsListed = true;
        AddResolutions();
        currentResolution = engine::Screen::Current();
        PrintCurrentResolution();
    }
    ConfigurationManager::LoadStoredVolumes(musicSlider.Get(), sfxSlider.Get());
}

void ConfigurationPanelManager::ChangeMusicVolume(float value) {
    ConfigurationManager::ApplyVolume(audioMixer.get(), ConfigurationManager::MusicVolumeKey, value);
}

void ConfigurationPanelManager::ChangeSFXVolume(float value) {
    ConfigurationManager::ApplyVolume(audioMixer.get(), ConfigurationManager::SFXVolumeKey, value);
}

void ConfigurationPanelManager::ChangeQualityLevel(float value) {
    // The fraction is dropped: 2.9 selects level 2, and -0.5 becomes negative zero, which passes
    // the test below as level 0.
    const float level = std::trunc(value);
    // Checked as a float first: a NaN or a huge value never reaches the integer.
    if (!(level >= 0.0f && level < static_cast<float>(engine::QualitySettings::Names().size()))) return;
    engine::QualitySettings::SetLevel(static_cast<int>(level));
}

void ConfigurationPanelManager::SetCameraFieldOfView(float value) {
    // The main camera is looked up only while the reference is empty; one set in the scene or
    // found earlier is kept.
    if (!mainCamera) mainCamera = engine::Ref<engine::Camera>(engine::Camera::Main());
    if (engine::Camera* camera = mainCamera.Get()) camera->farClipPlane = value;
}

void ConfigurationPanelManager::ChangeResolution(int value) {
    // Remembered before the range check, since AddResolutions selects this entry again when it
    // fills the list.
    GlobalVariables::CurrentResolution = value;
    const int count = static_cast<int>(resolutions.size());
    if (value < 0 || value >= 2 * count) return;
    const bool fullScreen = value < count;
    // With three sizes, entry 1 is size 1 in full screen and entry 4 is size 4 - 3 = 1 in a
    // window.
    const engine::Resolution& size = resolutions[static_cast<std::size_t>(fullScreen ? value : value - count)];
    engine::Screen::SetResolution(size.width, size.height, fullScreen);
}

// Entry 0 is the keyboard; any other entry turns it off.
void ConfigurationPanelManager::ChangeInputMode(int value) { GlobalVariables::UseKeyboard = value == 0; }

void ConfigurationPanelManager::ChangeMouseSensivity(float value) {
    PlayerBehaviour* player = PlayerBehaviour::Instance();
    if (!player) return;
    const float step = std::trunc(value);
    // Also keeps the table index within 0 to 4, and not-a-number fails it. A slider at 3.7 is cut
    // to step 3, which reads index 2, a sensitivity of 0.1.
    if (!(step >= 1.0f && step <= 5.0f)) return;
    if (PlayerMovement* movement = player->PlayerMovement())
        movement->SetMouseSensivity(SensitivitySteps[static_cast<int>(step) - 1]);
}

// The status is remembered even when the scene has no post-processing object to switch.
void ConfigurationPanelManager::SetPostProcessingStatus(bool status) {
    if (engine::GameObject* looks = postProcessing.Get()) looks->SetActive(status);
    GlobalVariables::PostProcessingStatus = status;
}

// Acts on the listener's overall volume, so the mixer levels and the stored slider values stay as
// they are, and unmuting needs no restore.
void ConfigurationPanelManager::MuteManager(bool status) { engine::AudioListener::SetVolume(status ? 0.0f : 1.0f); }

// Without a localization controller nothing happens. An index other than 0 or 1 skips both
// assignments but still goes on to the reload.
void ConfigurationPanelManager::ChangeLanguage(int index) {
    MultiLanguageController* localization = MultiLanguageController::Instance();
    if (!localization) return;
    if (index == 0) localization->SetCurrentLanguage(Languages::ES);
    else if (index == 1) localization->SetCurrentLanguage(Languages::EN);
    // A table that cannot be read leaves every text as it is.
    if (localization->ReadFile()) localization->UpdateAllLanguageComponents();
}

float ConfigurationPanelManager::ScrollPosition(int index, int count) {
    // One entry or none: the top, where the formula would divide by zero.
    if (count <= 1) return 1.0f;
    // With five entries, index 1 gives 1 - 1/4 = 0.75; the value falls as the index rises because
    // 1 is the top of the bar.
    return 1.0f - static_cast<float>(index) / static_cast<float>(count - 1);
}

void ConfigurationPanelManager::ScrolldownValueChange(engine::GameObject& selected) {
    engine::Dropdown* list = resolutionsDropdown.Get();
    engine::Scrollbar* bar = resolutionScrollbar.Get();
    if (!list || !bar) return;
    const int count = static_cast<int>(list->options.size());
    for (int k = 0; k < count; ++k) {
        // The entry's text only has to occur somewhere in the control's name, so a name that adds
        // a prefix or suffix to the text still matches. An entry with empty text matches every
        // name.
        if (selected.name().find(list->options[static_cast<std::size_t>(k)].text) != std::string::npos)
            bar->SetValue(ScrollPosition(k, count));
    }
}

// Brings the chosen entry into view, working from the dropdown's value rather than from a
// control's name as ScrolldownValueChange does.
void ConfigurationPanelManager::ResolutionDropdownClick() {
    engine::Dropdown* list = resolutionsDropdown.Get();
    engine::Scrollbar* bar = resolutionScrollbar.Get();
    if (!list || !bar) return;
    bar->SetValue(ScrollPosition(list->value(), static_cast<int>(list->options.size())));
}

void ConfigurationPanelManager::QuitGame() { engine::Engine::Current().RequestQuit(); }

void ConfigurationPanelManager::AddResolutions() {
    // Filled before the dropdown is checked, so ChangeResolution has its sizes even in a scene
    // without the list.
    resolutions = engine::Screen::Resolutions();
    engine::Dropdown* list = resolutionsDropdown.Get();
    if (!list) return;
    list->options.clear();
    // The outer loop over the modes gives the numbering that ChangeResolution decodes: with two
    // sizes, entries 0 and 1 are full screen, 2 and 3 are windows. Swapping the loops or the modes
    // would make entries apply the wrong size or mode.
    for (const char* mode : {" Full Screen", " Window Mode"}) {
        for (const engine::Resolution& size : resolutions)
            list->options.push_back({std::to_string(size.width) + "x" + std::to_string(size.height) + mode, nullptr});
    }
    list->SetValue(GlobalVariables::CurrentResolution);
    list->RefreshShownValue();
}

// Replaces the selection made by AddResolutions when a listed size equals the screen's. Without a
// match the earlier selection stays; if the same width and height is listed more than once, the
// last one is selected.
void ConfigurationPanelManager::PrintCurrentResolution() {
    engine::Dropdown* list = resolutionsDropdown.Get();
    if (!list) return;
    const int count = static_cast<int>(resolutions.size());
    for (int i = 0; i < count; ++i) {
        const engine::Resolution& size = resolutions[static_cast<std::size_t>(i)];
        if (size.width == currentResolution.width && size.height == currentResolution.height)
            list->SetValue(engine::Screen::FullScreen() ? i : i + count);
    }
}

void ConfigurationPanelManager::SetDisabledItemsOnMobile() {
    for (const engine::Ref<engine::Graphic>& control : disableOnMobile) MakeNonInteractive(control.Get());
    if (engine::Dropdown* list = resolutionsDropdown.Get()) {
        list->options.push_back({MobileEntry, nullptr});
        list->SetValue(0);
    }
    if (engine::Dropdown* input = inputDropdown.Get()) {
        // The whole list is replaced, so the placeholder is the only entry and index 0 is valid.
        input->options = {{MobileEntry, nullptr}};
        input->SetValue(0);
        input->RefreshShownValue();
    }
}

// Operations are found by these strings, so a renamed method needs its old string kept for callers
// that use it. ScrolldownValueChange is not among them and is reached only by a direct call.
void ConfigurationPanelManager::WireOperations(engine::Wiring& wiring) {
    wiring.Add("ChangeMusicVolume", this, &ConfigurationPanelManager::ChangeMusicVolume);
    wiring.Add("ChangeSFXVolume", this, &ConfigurationPanelManager::ChangeSFXVolume);
    wiring.Add("ChangeQualityLevel", this, &ConfigurationPanelManager::ChangeQualityLevel);
    wiring.Add("SetCameraFieldOfView", this, &ConfigurationPanelManager::SetCameraFieldOfView);
    wiring.Add("ChangeResolution", this, &ConfigurationPanelManager::ChangeResolution);
    wiring.Add("ChangeInputMode", this, &ConfigurationPanelManager::ChangeInputMode);
    wiring.Add("ChangeMouseSensivity", this, &ConfigurationPanelManager::ChangeMouseSensivity);
    wiring.Add("SetPostProcessingStatus", this, &ConfigurationPanelManager::SetPostProcessingStatus);
    wiring.Add("MuteManager", this, &ConfigurationPanelManager::MuteManager);
    wiring.Add("ChangeLanguage", this, &ConfigurationPanelManager::ChangeLanguage);
    wiring.Add("ResolutionDropdownClick", this, &ConfigurationPanelManager::ResolutionDropdownClick);
    wiring.Add("QuitGame", this, &ConfigurationPanelManager::QuitGame);
    wiring.Add("AddResolutions", this, &ConfigurationPanelManager::AddResolutions);
    wiring.Add("PrintCurrentResolution", this, &ConfigurationPanelManager::PrintCurrentResolution);
    wiring.Add("SetDisabledItemsOnMobile", this, &ConfigurationPanelManager::SetDisabledItemsOnMobile);
}
