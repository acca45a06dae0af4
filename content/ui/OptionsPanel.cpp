/*
 * Builds the options panel and the smaller pair of volume sliders for game scenes from the same
 * helpers. Each helper creates a caption and its control, and the builder then binds the control's
 * events to a manager, either by member pointer or by operation name. In the options panel,
 * changes go to the ConfigurationPanelManager, while a ConfigurationManager on a separate object
 * shares its mixer and volume sliders. Without a panel, the ConfigurationManager receives the
 * slider changes itself.
 */
#include "content/ui/OptionsPanel.h"

#include <string>
#include <vector>

#include "JsonMultiLanguage/UIDropdownMultiLanguage.h"
#include "content/scenes/SceneSounds.h"
#include "content/ui/ControlWiring.h"
#include "content/ui/ScreenLayout.h"
#include "content/ui/WidgetBuilders.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/rendering/QualitySettings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Slider.h"
#include "ui/ConfigurationManager.h"
#include "ui/ConfigurationPanelManager.h"
#include "ui/UIScrollbarManager.h"

namespace content {

using namespace engine;

namespace {

constexpr Vector2 ControlSize = {420.0f, 56.0f};
constexpr Vector2 HalfButton = {200.0f, 56.0f};
// Anchors are fractions of the screen. A control centred at 0.33 has its caption centred at 0.33 -
// 0.17 = 0.16.
constexpr float LeftColumn = 0.33f;
constexpr float RightColumn = 0.75f;
constexpr float CaptionOffset = 0.17f;
// Sets both the rows an open list shows and the height of the resolution scrollbar, 6 * 56 = 336
// units, so the two stay in step.
constexpr int ListRows = 6;

void Caption(Transform& parent, const char* name, const char* key, Vector2 at) {
    LocalizedLabel(parent, name, key, {at.x - CaptionOffset, at.y}, {300.0f, 50.0f}, 26, Text::Alignment::Right);
}

Slider& LabelledSlider(Transform& parent, const char* name, const char* key, Vector2 at, float low, float high,
                       float value) {
    Caption(parent, (std::string(name) + "Caption").c_str(), key, at);
    Slider& slider = GameObject::Create(name, &parent).AddComponent<Slider>();
    slider.anchor = at;
    slider.size = ControlSize;
    slider.minValue = low;
    slider.maxValue = high;
    slider.SetValueWithoutNotify(value);
    return slider;
}

// `value` is an index into `entries`, which is taken by value so that its strings can be moved
// into the options. An empty list is accepted, as the resolution dropdown shows. The caption is
// refreshed last, after both the options and the selected index are in place.
Dropdown& LabelledDropdown(Transform& parent, const char* name, const char* key, Vector2 at,
                           std::vector<std::string> entries, int value) {
    Caption(parent, (std::string(name) + "Caption").c_str(), key, at);
    Dropdown& dropdown = GameObject::Create(name, &parent).AddComponent<Dropdown>();
    dropdown.anchor = at;
    dropdown.size = ControlSize;
    dropdown.visibleItems = ListRows;
    dropdown.captionText = Ref<Text>(Label(dropdown.transform(), "Label", at, ControlSize, 26));
    for (std::string& entry : entries) dropdown.options.push_back({std::move(entry), nullptr});
    dropdown.SetValueWithoutNotify(value);
    dropdown.RefreshShownValue();
    return dropdown;
}

// Two buttons that call `operation` with true and false.
void OnOffButtons(Transform& parent, const char* name, const char* key, Vector2 at, const char* onKey,
                  const char* offKey, const Ref<Component>& target, const char* operation) {
    Caption(parent, (std::string(name) + "Caption").c_str(), key, at);
    // Half the distance between the button centres, as a fraction of the screen's width: (420 -
    // 200) / 2 = 110 units, or about 0.057. The pair then spans 210 units to either side of `at`,
    // as wide as a slider, with a gap of 20 in the middle.
    const float half = (ControlSize.x - HalfButton.x) / 2.0f / 1920.0f;
    Button& on = CaptionedButton(parent, (std::string(name) + "OnButton").c_str(), onKey, {at.x - half, at.y}, HalfButton);
    Button& off = CaptionedButton(parent, (std::string(name) + "OffButton").c_str(), offKey, {at.x + half, at.y}, HalfButton);
    WireClick(on, target, operation, true);
    WireClick(off, target, operation, false);
}

// The resolution list's scrollbar beside its open list: shown only while the list is open.
void ResolutionScrollbar(Dropdown& list, ConfigurationPanelManager& panel) {
    GameObject& object = GameObject::Create("ResolutionScrollbar", &list.transform());
    Scrollbar& bar = object.AddComponent<Scrollbar>();
    bar.anchor = list.anchor;
    bar.size = {36.0f, ListRows * list.size.y};
    // The bar's centre lies 420 / 2 + 30 = 240 units right of the dropdown's centre, so its 36
    // unit width starts 12 units past the edge. Vertically it lies at -(6 + 1) * 56 / 2 = -196,
    // and with a height of 336 it reaches from -28, the dropdown's lower edge, down to -364.
    bar.anchoredPosition = {list.size.x / 2.0f + 30.0f, -(ListRows + 1) * list.size.y / 2.0f};
    bar.SetHandleSize(0.3f);
    bar.SetValueWithoutNotify(1.0f);
    UIScrollbarManager& handover = object.AddComponent<UIScrollbarManager>();
    handover.configurationPanelManager = Ref<ConfigurationPanelManager>(panel);
    handover.scrollbar = Ref<Scrollbar>(bar);
    object.SetActive(false);
    list.scrollbar = Ref<Scrollbar>(bar);
}

} // namespace

ConfigurationPanelManager& BuildOptionsPanel(Transform& canvas, Transform& menu) {
    Image& backdrop = Panel(canvas, "OptionsPanel", {0.5f, 0.5f}, {}, {0.05f, 0.05f, 0.12f, 0.92f});
    // Replaces the empty size given to Panel above with the full screen.
    CoverScreen(backdrop);
    GameObject& panelObject = backdrop.gameObject();
    Transform& root = panelObject.transform();
    ConfigurationPanelManager& panel = panelObject.AddComponent<ConfigurationPanelManager>();
    const Ref<ConfigurationPanelManager> self(panel);
    // `self` serves listeners given as member pointers, which the compiler checks. `target` serves
    // operations given as strings, so renaming such a method also means changing its string here.
    const Ref<Component> target(static_cast<Component&>(panel));
    panel.audioMixer = GameMixer();
    LocalizedLabel(root, "OptionsTitle", "OPTIONS", {0.5f, 0.91f}, {600.0f, 80.0f}, 48);

    // Both volumes run from 0 to 1. The starting 1.0 only stands until the ConfigurationManager
    // supplies the stored values.
    Slider& music = LabelledSlider(root, "MusicSlider", "OPTIONS_MUSIC", {LeftColumn, 0.78f}, 0.0f, 1.0f, 1.0f);
    Slider& sfx = LabelledSlider(root, "SFXSlider", "OPTIONS_SFX", {LeftColumn, 0.69f}, 0.0f, 1.0f, 1.0f);
    music.onValueChanged.AddPersistentListener(self, &ConfigurationPanelManager::ChangeMusicVolume);
    sfx.onValueChanged.AddPersistentListener(self, &ConfigurationPanelManager::ChangeSFXVolume);
    panel.musicSlider = Ref<Slider>(music);
    panel.sfxSlider = Ref<Slider>(sfx);

    // The slider's value is the index of a quality level, so with six names it runs from 0 to 5.
    // The list must hold at least one name.
    const float levels = static_cast<float>(QualitySettings::Names().size() - 1);
    Slider& quality = LabelledSlider(root, "QualitySlider", "OPTIONS_QUALITY", {LeftColumn, 0.60f}, 0.0f, levels,
                                     static_cast<float>(QualitySettings::Level()));
    // Keeps the slider on whole level indices, as positions between two levels have no meaning.
    quality.wholeNumbers = true;
    quality.onValueChanged.AddPersistentListener(self, &ConfigurationPanelManager::ChangeQualityLevel);
    Slider& distance = LabelledSlider(root, "ViewDistanceSlider", "OPTIONS_VIEW_DISTANCE", {LeftColumn, 0.51f}, 100.0f,
                                      1000.0f, 1000.0f);
    // The view distance, 100 to 1000, is handled by the method named SetCameraFieldOfView.
    distance.onValueChanged.AddPersistentListener(self, &ConfigurationPanelManager::SetCameraFieldOfView);
    Slider& sensitivity = LabelledSlider(root, "SensitivitySlider", "OPTIONS_SENSITIVITY", {LeftColumn, 0.42f}, 1.0f,
                                         5.0f, 3.0f);
    sensitivity.onValueChanged.AddPersistentListener(self, &ConfigurationPanelManager::ChangeMouseSensivity);

    Dropdown& input = LabelledDropdown(root, "InputDropdown", "OPTIONS_INPUT", {LeftColumn, 0.33f},
                                       {"Keyboard and mouse", "Gamepad"}, 0);
    input.onValueChanged.AddPersistentListener(self, &ConfigurationPanelManager::ChangeInputMode);
    UIDropdownMultiLanguage& inputTexts = input.gameObject().AddComponent<UIDropdownMultiLanguage>();
    inputTexts.dropdown = Ref<Dropdown>(input);
    // The keys follow the order of the dropdown's entries: option 0 pairs with INPUT_KEYBOARD and
    // option 1 with INPUT_GAMEPAD. A new input mode needs an entry and a key at the same position.
    inputTexts.textKeys = {"INPUT_KEYBOARD", "INPUT_GAMEPAD"};
    panel.inputDropdown = Ref<Dropdown>(input);

    Dropdown& language = LabelledDropdown(root, "LanguageDropdown", "OPTIONS_LANGUAGE", {LeftColumn, 0.24f},
                                          {"Español", "English"}, 1);
    // The handler is tied to the order of the entries, where index 1, the initial choice, is
    // English. The entries are language names in their own language and get no translation keys.
    language.onValueChanged.AddPersistentListener(self, &ConfigurationPanelManager::ChangeLanguage);

    OnOffButtons(root, "PostProcessing", "OPTIONS_POST_PROCESSING", {RightColumn, 0.33f}, "ON", "OFF", target,
                 "SetPostProcessingStatus");
    // The first button passes true and the second false, so "MUTE" calls MuteManager with true.
    OnOffButtons(root, "Mute", "OPTIONS_SOUND", {RightColumn, 0.24f}, "MUTE", "UNMUTE", target, "MuteManager");

    // Filled by the panel at its first enabling; its list opens downward over the right column.
    Dropdown& resolutions = LabelledDropdown(root, "ResolutionDropdown", "OPTIONS_RESOLUTION", {RightColumn, 0.78f}, {}, 0);
    resolutions.onValueChanged.AddPersistentListener(self, &ConfigurationPanelManager::ChangeResolution);
    WireEvent(resolutions.onShow, target, "ResolutionDropdownClick");
    resolutions.onItemSelect.AddPersistentListener(self, &ConfigurationPanelManager::ScrolldownValueChange);
    panel.resolutionsDropdown = Ref<Dropdown>(resolutions);
    // Must come after the dropdown is laid out, because the bar's place and height are computed
    // from the list's anchor and size.
    ResolutionScrollbar(resolutions, panel);

    Button& quit = CaptionedButton(root, "QuitButton", "QUIT", {0.6f, 0.09f}, {260.0f, 70.0f});
    WireClick(quit, target, "QuitGame");
    Button& close = CaptionedButton(root, "OptionsCloseButton", "CLOSE", {0.4f, 0.09f}, {260.0f, 70.0f});
    WireShown(close, panelObject, false);

    // The controls a phone has no use for.
    panel.disableOnMobile = {Ref<Graphic>(resolutions), Ref<Graphic>(input)};

    // The opener hangs on `menu`, outside the panel, so it stays reachable while the panel is
    // switched off.
    Button& opener = CaptionedButton(menu, "OptionsButton", "OPTIONS", {0.5f, 0.17f}, {220.0f, 60.0f});
    WireShown(opener, panelObject, true);

    // Created without a parent so that switching off the panel doesn't switch off this object too.
    // It copies the mixer and slider Refs from the panel's manager, so those fields must be filled
    // before this point.
    ConfigurationManager& volumes = GameObject::Create("ConfigurationManager").AddComponent<ConfigurationManager>();
    volumes.audioMixer = panel.audioMixer;
    volumes.musicSlider = panel.musicSlider;
    volumes.sfxSlider = panel.sfxSlider;

    panelObject.SetActive(false);
    return panel;
}

// Here the ConfigurationManager is both the holder of the sliders and the listener for their
// changes. It has no parent, so it doesn't depend on whether `parent` is active.
void BuildVolumeSliders(Transform& parent) {
    ConfigurationManager& volumes = GameObject::Create("ConfigurationManager").AddComponent<ConfigurationManager>();
    volumes.audioMixer = GameMixer();
    const Ref<ConfigurationManager> self(volumes);
    Slider& music = LabelledSlider(parent, "MusicSlider", "OPTIONS_MUSIC", {0.55f, 0.88f}, 0.0f, 1.0f, 1.0f);
    Slider& sfx = LabelledSlider(parent, "SFXSlider", "OPTIONS_SFX", {0.55f, 0.81f}, 0.0f, 1.0f, 1.0f);
    music.onValueChanged.AddPersistentListener(self, &ConfigurationManager::ChangeMusicVolume);
    sfx.onValueChanged.AddPersistentListener(self, &ConfigurationManager::ChangeSFXVolume);
    volumes.musicSlider = Ref<Slider>(music);
    volumes.sfxSlider = Ref<Slider>(sfx);
}

} // namespace content
