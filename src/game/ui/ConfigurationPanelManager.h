#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/Screen.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Slider.h"

// The options panel: volumes, graphics quality, view distance, screen resolution, input mode,
// look sensitivity, post-processing, mute, language and quit, each applied at once. Only the
// volumes are stored; the rest lasts for the process (GlobalVariables) or the scene.
class ConfigurationPanelManager : public engine::Component {
public:
    std::shared_ptr<engine::AudioMixer> audioMixer;
    engine::Ref<engine::Slider> musicSlider;
    engine::Ref<engine::Slider> sfxSlider;
    engine::Ref<engine::Dropdown> resolutionsDropdown;
    engine::Ref<engine::Dropdown> inputDropdown;
    engine::Ref<engine::GameObject> resolutionsDropdownContent;  // scene data only
    engine::Ref<engine::GameObject> postProcessing;              // may be missing
    std::vector<engine::Ref<engine::Graphic>> disableOnMobile;   // buttons, sliders, dropdowns
    std::vector<engine::Resolution> resolutions;
    engine::Resolution currentResolution;
    engine::Ref<engine::Camera> mainCamera;
    engine::Ref<engine::Scrollbar> resolutionScrollbar;

    engine::Scrollbar* ResolutionScrollbar() const { return resolutionScrollbar.Get(); }
    void SetResolutionScrollbar(engine::Ref<engine::Scrollbar> value) { resolutionScrollbar = value; }

    // At the first enabling the resolution list is filled and shows the screen's current size;
    // at every enabling the sliders take the stored volumes.
    void OnEnable() override;

    void ChangeMusicVolume(float value);
    void ChangeSFXVolume(float value);
    // The level `value` truncated toward zero; a level that does not exist changes nothing.
    void ChangeQualityLevel(float value);
    // The main camera's far clipping distance (not its field of view, despite the name).
    void SetCameraFieldOfView(float value);
    // 0..N-1: that resolution in full screen; N..2N-1: resolution value-N in a window; any other
    // entry (the mobile "-." included) is only remembered.
    void ChangeResolution(int value);
    void ChangeInputMode(int value);
    void ChangeMouseSensivity(float value);
    void SetPostProcessingStatus(bool status);
    void MuteManager(bool status);
    // 0 Spanish, 1 English, anything else keeps the language; the table is reloaded and every
    // localized text refreshed in every case.
    void ChangeLanguage(int index);
    // An entry of the open resolution list got the selection: the scrollbar goes to every entry
    // whose text the control's name holds, so the last of them wins.
    void ScrolldownValueChange(engine::GameObject& selected);
    void ResolutionDropdownClick();
    void QuitGame();

    // Run by the panel itself (AddResolutions, PrintCurrentResolution) or by nothing.
    void AddResolutions();
    void PrintCurrentResolution();
    void SetDisabledItemsOnMobile();

    // Where entry `index` of `count` sits on the list's scrollbar: 1 for the first, 0 for the last.
    static float ScrollPosition(int index, int count);

protected:
    void WireOperations(engine::Wiring& wiring) override;

private:
    bool resolutionsListed = false;
};
