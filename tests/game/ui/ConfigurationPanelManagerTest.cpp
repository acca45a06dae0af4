/*
 * Works the options panel through its handlers and its widgets, then reads the results back from
 * the mixer, Prefs, Screen, GlobalVariables and the widgets themselves. OptionsScene builds the
 * panel switched off, with the sliders and the resolution list wired to its handlers; a test
 * either calls a handler directly or switches the object on so that enabling loads the stored
 * volumes and fills the list. Prefs, GlobalVariables and Screen are static and outlive a test.
 * OptionsScene resets the first two, so stored values must be set after it is built, while the
 * Screen sizes must be set before the panel is first enabled.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "JsonMultiLanguage/MultiLanguageController.h"
#include "JsonMultiLanguage/UiTextMultiLanguage.h"
#include "core/GlobalVariables.h"
#include "engine/Prefs.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Engine.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/QualitySettings.h"
#include "engine/rendering/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "player/PlayerBehaviour.h"
#include "player/PlayerMovement.h"
#include "support/TempAssets.h"
#include "ui/ConfigurationManager.h"
#include "ui/ConfigurationPanelManager.h"
#include "ui/UIScrollbarManager.h"

using namespace engine;

namespace {

// Both parameters start at 0 dB, the level that volume 1 maps to, so an untouched mixer reads like
// one at full volume. The parameter names are also the Prefs keys the panel stores under.
std::shared_ptr<AudioMixer> Mixer() {
    return std::make_shared<AudioMixer>("Mixer", std::vector<std::pair<std::string, float>>{{"MusicVolume", 0.0f},
                                                                                            {"SFXVolume", 0.0f}});
}

float Level(const AudioMixer& mixer, const char* parameter) {
    // The start value lies far from every level the tests expect, so it cannot pass for a real
    // reading.
    float value = 12345.0f;
    EXPECT_TRUE(mixer.GetFloat(parameter, value));
    return value;
}

// An options panel as a scene wires it, switched off until a test shows it.
struct OptionsScene {
    // Members are initialised in declaration order, so the engine already exists when
    // GameObject::Create runs for `object`.
    Engine engine;
    std::shared_ptr<AudioMixer> mixer = Mixer();
    GameObject& object = GameObject::Create("Options");
    ConfigurationPanelManager* panel = nullptr;
    Slider* music = nullptr;
    Slider* sfx = nullptr;
    Dropdown* resolutions = nullptr;
    Dropdown* input = nullptr;
    Scrollbar* bar = nullptr;

    OptionsScene() {
        Prefs::DeleteAll();
        GlobalVariables::RestarVariables();
        // The scope lasts to the end of the constructor, so all the wiring below happens inside
        // it.
        Engine::BuildScope scope;
        object.SetActive(false);
        panel = &object.AddComponent<ConfigurationPanelManager>();
        panel->audioMixer = mixer;
        const Ref<ConfigurationPanelManager> self(*panel);
        music = &GameObject::Create("Music", &object.transform()).AddComponent<Slider>();
        sfx = &GameObject::Create("SFX", &object.transform()).AddComponent<Slider>();
        // Both sliders are put at 1 before a listener is attached, so building the scene writes
        // neither the mixer nor Prefs. The enabling test counts on this start position.
        music->SetValueWithoutNotify(1.0f);
        sfx->SetValueWithoutNotify(1.0f);
        music->onValueChanged.AddPersistentListener(self, &ConfigurationPanelManager::ChangeMusicVolume);
        sfx->onValueChanged.AddPersistentListener(self, &ConfigurationPanelManager::ChangeSFXVolume);
        panel->musicSlider = Ref<Slider>(*music);
        panel->sfxSlider = Ref<Slider>(*sfx);
        resolutions = &GameObject::Create("Resolutions", &object.transform()).AddComponent<Dropdown>();
        resolutions->onValueChanged.AddPersistentListener(self, &ConfigurationPanelManager::ChangeResolution);
        // The lambda captures the Ref by value and looks the panel up at each opening, so it does
        // nothing if the panel no longer exists.
        resolutions->onShow.AddPersistentListener([self] {
            if (auto* p = self.Get()) p->ResolutionDropdownClick();
        });
        resolutions->onItemSelect.AddPersistentListener(self, &ConfigurationPanelManager::ScrolldownValueChange);
        panel->resolutionsDropdown = Ref<Dropdown>(*resolutions);
        input = &GameObject::Create("Input", &object.transform()).AddComponent<Dropdown>();
        // The order matters: entry 0 is the keyboard and entry 1 the gamepad, the same indices
        // that ChangeInputMode takes.
        input->options = {{"Keyboard and mouse", nullptr}, {"Gamepad", nullptr}};
        panel->inputDropdown = Ref<Dropdown>(*input);
        GameObject& barObject = GameObject::Create("Scrollbar", &resolutions->transform());
        bar = &barObject.AddComponent<Scrollbar>();
        barObject.AddComponent<UIScrollbarManager>().configurationPanelManager = Ref<ConfigurationPanelManager>(*panel);
        barObject.SetActive(false);
        resolutions->scrollbar = Ref<Scrollbar>(*bar);
    }
};

// With n sizes, entry i below n is size i in full screen, and entry i from n on is size i - n in a
// window. Here n is 4, so entry 6 is size 2, 1600x900, windowed.
const std::vector<Resolution> FourSizes = {{800, 600}, {1280, 720}, {1600, 900}, {1920, 1080}};

} // namespace

// A volume sets the mixer to 20 log10 of it, never below -80 dB, and is stored as given.
TEST(ConfigurationPanelManager, VolumesGoToTheMixerInDecibelsAndAreStored) {
    OptionsScene scene;
    // Half volume gives 20 * log10(0.5) = -6.0206 dB. Zero and negative volumes have no finite
    // logarithm and take the -80 dB floor, yet Prefs still receives the raw number, so -1 reads
    // back as -1.
    const struct {
        float value;
        float decibels;
    } cases[] = {{1.0f, 0.0f}, {0.5f, -6.0206f}, {0.1f, -20.0f}, {0.0f, -80.0f}, {-1.0f, -80.0f}};
    for (const auto& c : cases) {
        scene.panel->ChangeMusicVolume(c.value);
        scene.panel->ChangeSFXVolume(c.value);
        EXPECT_NEAR(Level(*scene.mixer, "MusicVolume"), c.decibels, 1e-3f) << c.value;
        EXPECT_NEAR(Level(*scene.mixer, "SFXVolume"), c.decibels, 1e-3f) << c.value;
        // The fallback 99 is none of the volumes above, so a key that was not written fails the
        // comparison.
        EXPECT_FLOAT_EQ(Prefs::GetFloat("MusicVolume", 99.0f), c.value);
        EXPECT_FLOAT_EQ(Prefs::GetFloat("SFXVolume", 99.0f), c.value);
    }
    // This key is never written, so the read returns its own fallback instead of the value stored
    // under the shorter name.
    EXPECT_EQ(Prefs::GetFloat(std::string("MusicVolume") + "x", 7.0f), 7.0f);

    // The smaller component does the same.
    ConfigurationManager& volumes = GameObject::Create("Volumes").AddComponent<ConfigurationManager>();
    // The shared mixer still stands at -80 dB from the last case, so the music reading below shows
    // that this component moved it.
    volumes.audioMixer = scene.mixer;
    volumes.ChangeMusicVolume(0.5f);
    EXPECT_NEAR(Level(*scene.mixer, "MusicVolume"), -6.0206f, 1e-3f);
    volumes.ChangeSFXVolume(0.0f);
    EXPECT_FLOAT_EQ(Level(*scene.mixer, "SFXVolume"), -80.0f);
}

// Each enabling hands the sliders the stored volumes; a slider calls its handler only when its
// value changes, so the mixer hears of a stored 1 only if the slider stood elsewhere.
TEST(ConfigurationPanelManager, EnablingGivesTheSlidersTheStoredVolumes) {
    OptionsScene scene;
    // Stored before the object is switched on, because enabling is what reads it. The slider moves
    // from 1 to 0.1 and so reports to ChangeMusicVolume, which sets 20 * log10(0.1) = -20 dB.
    Prefs::SetFloat("MusicVolume", 0.1f);
    scene.object.SetActive(true);
    EXPECT_FLOAT_EQ(scene.music->value(), 0.1f);
    EXPECT_NEAR(Level(*scene.mixer, "MusicVolume"), -20.0f, 1e-3f);
    EXPECT_FLOAT_EQ(scene.sfx->value(), 1.0f);
    EXPECT_FLOAT_EQ(Level(*scene.mixer, "SFXVolume"), 0.0f);
    EXPECT_FALSE(Prefs::HasKey("SFXVolume"));  // its slider did not move

    // The second enabling starts with the slider at 0.1, so the stored 1 is a change and brings
    // the mixer from -20 back to 0 dB. It also shows that the volumes are read again at a later
    // enabling, not just at the first.
    scene.object.SetActive(false);
    Prefs::SetFloat("MusicVolume", 1.0f);
    scene.object.SetActive(true);
    EXPECT_FLOAT_EQ(Level(*scene.mixer, "MusicVolume"), 0.0f);
}

// The fraction is dropped and the whole step picks one of five sensitivities: 2.9 becomes step 2
// and gives 0.05, 4.2 becomes step 4 and gives 0.125. Steps outside 1 to 5, and NaN, leave the
// movement as it was.
TEST(ConfigurationPanelManager, SensitivityGoesByWholeStepsToThePlayersMovement) {
    OptionsScene scene;
    scene.panel->ChangeMouseSensivity(3.0f);  // no player: nothing happens, nothing breaks
    GameObject& player = GameObject::Create("Player");
    PlayerBehaviour& hub = player.AddComponent<PlayerBehaviour>();
    PlayerMovement& movement = player.AddComponent<PlayerMovement>();
    // The panel is given no reference to the player. The movement is registered with the hub, and
    // the assertion below makes sure this hub is the shared instance.
    hub.SetPlayerMovement(Ref<PlayerMovement>(movement));
    ASSERT_EQ(PlayerBehaviour::Instance(), &hub);
    const struct {
        float value;
        float sensitivity;  // after the call, starting from 0.1
    } cases[] = {{0.5f, 0.1f}, {1.0f, 0.025f}, {2.9f, 0.05f}, {3.0f, 0.1f}, {4.2f, 0.125f}, {5.0f, 0.25f},
                 {6.0f, 0.1f}, {NAN, 0.1f}};
    for (const auto& c : cases) {
        movement.SetMouseSensivity(0.1f);
        scene.panel->ChangeMouseSensivity(c.value);
        EXPECT_FLOAT_EQ(movement.MouseSensivity(), c.sensitivity) << c.value;
    }
}

// With four sizes the list holds eight entries: full screen first, then windowed.
TEST(ConfigurationPanelManager, TheResolutionListHoldsEachSizeInFullScreenThenWindowed) {
    // The sizes and the current mode must be in place before the panel is enabled, since the first
    // enabling builds the list from them.
    Screen::SetAvailable(FourSizes);
    Screen::SetResolution(1600, 900, false);
    OptionsScene scene;
    scene.object.SetActive(true);  // the first enabling lists them and finds the current one
    ASSERT_EQ(scene.resolutions->options.size(), 8u);
    EXPECT_EQ(scene.resolutions->options[0].text, "800x600 Full Screen");
    EXPECT_EQ(scene.resolutions->options[3].text, "1920x1080 Full Screen");
    EXPECT_EQ(scene.resolutions->options[4].text, "800x600 Window Mode");
    EXPECT_EQ(scene.resolutions->options[7].text, "1920x1080 Window Mode");
    EXPECT_EQ(scene.panel->currentResolution, (Resolution{1600, 900}));
    EXPECT_EQ(scene.resolutions->value(), 6);  // 1600x900, windowed
    EXPECT_EQ(GlobalVariables::CurrentResolution, 6);

    // The rows cover both ends of each half and the first index past the list. Entry 3 is the last
    // full-screen one and entry 4 the first windowed one; entry 5 is size 5 - 4 = 1, so 1280x720
    // in a window.
    const struct {
        int entry;
        bool applied;
        Resolution size;
        bool fullScreen;
    } cases[] = {
        {0, true, {800, 600}, true},     {3, true, {1920, 1080}, true},   {4, true, {800, 600}, false},
        {5, true, {1280, 720}, false},   {7, true, {1920, 1080}, false},  {8, false, {}, false},
        {-1, false, {}, false},          {9, false, {}, false},
    };
    for (const auto& c : cases) {
        // Each case starts from a size that is not in the list, and the request this makes is
        // taken away, so a request found afterwards can come only from ChangeResolution.
        Screen::SetResolution(1024, 768, true);
        Screen::TakeRequest();
        scene.panel->ChangeResolution(c.entry);
        // The index is recorded even when it is out of range: -1, 8 and 9 end up here although no
        // resolution is requested for them.
        EXPECT_EQ(GlobalVariables::CurrentResolution, c.entry);
        const auto request = Screen::TakeRequest();
        EXPECT_EQ(request.has_value(), c.applied) << c.entry;
        if (!c.applied) continue;
        EXPECT_EQ(Screen::Current(), c.size) << c.entry;
        EXPECT_EQ(Screen::FullScreen(), c.fullScreen) << c.entry;
    }
}

// The object stays switched off, so the list is still empty; index 0 is recorded but has no size
// to apply.
TEST(ConfigurationPanelManager, BeforeTheListIsFilledNoResolutionIsApplied) {
    OptionsScene scene;
    // Drops a request that an earlier test may have left in the static Screen state.
    Screen::TakeRequest();
    scene.panel->ChangeResolution(0);
    EXPECT_EQ(GlobalVariables::CurrentResolution, 0);
    EXPECT_FALSE(Screen::TakeRequest());
}

TEST(ConfigurationPanelManager, TheOpenListScrollsToTheChosenAndTheSelectedEntry) {
    // The position is 1 - index / (count - 1), where 1 is the top and 0 the bottom: entry 6 of 8
    // gives 1 - 6/7, about 0.14. Lists of zero or one entry give 1, as the divisor would be -1 or
    // 0.
    EXPECT_FLOAT_EQ(ConfigurationPanelManager::ScrollPosition(0, 0), 1.0f);
    EXPECT_FLOAT_EQ(ConfigurationPanelManager::ScrollPosition(0, 1), 1.0f);
    EXPECT_FLOAT_EQ(ConfigurationPanelManager::ScrollPosition(0, 2), 1.0f);
    EXPECT_FLOAT_EQ(ConfigurationPanelManager::ScrollPosition(1, 2), 0.0f);
    EXPECT_FLOAT_EQ(ConfigurationPanelManager::ScrollPosition(0, 8), 1.0f);
    EXPECT_FLOAT_EQ(ConfigurationPanelManager::ScrollPosition(6, 8), 1.0f - 6.0f / 7.0f);
    EXPECT_FLOAT_EQ(ConfigurationPanelManager::ScrollPosition(7, 8), 0.0f);

    Screen::SetAvailable(FourSizes);
    Screen::SetResolution(800, 600, true);
    OptionsScene scene;
    scene.object.SetActive(true);
    ASSERT_EQ(scene.resolutions->value(), 0);
    scene.resolutions->SetValue(5);
    // Opening hands the panel its scrollbar, scrolls to the chosen entry and selects its item.
    ASSERT_TRUE(scene.resolutions->Show());
    ASSERT_EQ(scene.panel->ResolutionScrollbar(), scene.bar);
    EXPECT_FLOAT_EQ(scene.bar->value(), 1.0f - 5.0f / 7.0f);
    ASSERT_NE(scene.resolutions->Item(2), nullptr);
    // An item's name carries the text of its option. ScrolldownValueChange depends on that,
    // because it finds the entry by looking for option texts inside the control's name.
    EXPECT_EQ(scene.resolutions->Item(2)->name(), "Item 2: 1600x900 Full Screen");
    scene.resolutions->SelectItem(7);
    EXPECT_FLOAT_EQ(scene.bar->value(), 0.0f);

    // Every entry whose text the control's name holds moves the bar: the last one wins.
    scene.resolutions->options = {{"A", nullptr}, {"B", nullptr}, {"AB", nullptr}, {"C", nullptr}};
    // "Item: AB" holds A (1), B (2/3) and AB (1/3), so the bar ends at 1/3. "Item: D" holds none
    // of the texts and leaves the bar alone.
    const struct {
        const char* name;
        float position;
    } cases[] = {{"Item: B", 2.0f / 3.0f}, {"Item: AB", 1.0f / 3.0f}, {"Item: C", 0.0f}, {"Item: A", 1.0f}, {"Item: D", 0.3f}};
    for (const auto& c : cases) {
        // No entry of this list sits at 0.3, so a bar still standing there was not moved.
        scene.bar->SetValue(0.3f);
        GameObject& control = GameObject::Create(c.name);
        scene.panel->ScrolldownValueChange(control);
        EXPECT_FLOAT_EQ(scene.bar->value(), c.position) << c.name;
    }
    scene.resolutions->options = {{"Only", nullptr}};
    scene.bar->SetValue(0.3f);
    scene.panel->ScrolldownValueChange(GameObject::Create("Item 0: Only"));
    EXPECT_FLOAT_EQ(scene.bar->value(), 1.0f);
}

TEST(ConfigurationPanelManager, OnMobileTheListsShrinkToADashAndTheControlsGoDead) {
    Screen::SetAvailable(FourSizes);
    OptionsScene scene;
    scene.object.SetActive(true);
    Button& quality = GameObject::Create("Quality").AddComponent<Button>();
    // The resolution list is not among these, yet SetDisabledItemsOnMobile changes its entries
    // too.
    scene.panel->disableOnMobile = {Ref<Graphic>(quality), Ref<Graphic>(*scene.music), Ref<Graphic>(*scene.input)};
    // A choice other than 0 makes the return to entry 0 visible below.
    scene.resolutions->SetValue(6);
    scene.panel->SetDisabledItemsOnMobile();
    EXPECT_FALSE(quality.interactable);
    EXPECT_FALSE(scene.music->interactable);
    EXPECT_FALSE(scene.input->interactable);
    // The two lists are treated differently: the resolution list keeps its eight entries and gains
    // the dash as a ninth, while the input list is left with the dash alone.
    ASSERT_EQ(scene.resolutions->options.size(), 9u);
    EXPECT_EQ(scene.resolutions->options.back().text, "-.");
    EXPECT_EQ(scene.resolutions->value(), 0);
    ASSERT_EQ(scene.input->options.size(), 1u);
    EXPECT_EQ(scene.input->options[0].text, "-.");
    EXPECT_EQ(scene.input->value(), 0);
}

// The other options, each applied at once.
TEST(ConfigurationPanelManager, QualityDistanceInputPostProcessingAndMuteApplyAtOnce) {
    OptionsScene scene;
    const int levels = static_cast<int>(QualitySettings::Names().size());
    QualitySettings::SetLevel(0);
    scene.panel->ChangeQualityLevel(2.7f);
    EXPECT_EQ(QualitySettings::Level(), 2);
    // The count is the first index past the last level. 1e30 and NaN do not fit an int, and
    // converting them would be undefined behaviour, so the range has to be checked on the float
    // first.
    for (float nothing : {-1.0f, static_cast<float>(levels), 1e30f, NAN}) {
        scene.panel->ChangeQualityLevel(nothing);
        EXPECT_EQ(QualitySettings::Level(), 2) << nothing;
    }

    scene.panel->SetCameraFieldOfView(300.0f);  // no camera: nothing
    Camera& camera = GameObject::Create("Main Camera").AddComponent<Camera>();
    camera.isMain = true;
    // The number is a viewing distance that goes to the far clipping plane, not an angle.
    scene.panel->SetCameraFieldOfView(250.0f);
    EXPECT_FLOAT_EQ(camera.farClipPlane, 250.0f);

    scene.panel->ChangeInputMode(1);
    EXPECT_FALSE(GlobalVariables::UseKeyboard);
    scene.panel->ChangeInputMode(0);
    EXPECT_TRUE(GlobalVariables::UseKeyboard);

    scene.panel->SetPostProcessingStatus(false);  // no object: only the flag
    EXPECT_FALSE(GlobalVariables::PostProcessingStatus);
    GameObject& looks = GameObject::Create("PostProcessing");
    scene.panel->postProcessing = Ref<GameObject>(looks);
    // The flag is already false here, so this call shows that the object is switched even when the
    // flag does not change.
    scene.panel->SetPostProcessingStatus(false);
    EXPECT_FALSE(looks.activeSelf());
    scene.panel->SetPostProcessingStatus(true);
    EXPECT_TRUE(looks.activeSelf());
    EXPECT_TRUE(GlobalVariables::PostProcessingStatus);

    AudioListener::SetVolume(0.4f);
    scene.panel->MuteManager(true);
    EXPECT_FLOAT_EQ(AudioListener::Volume(), 0.0f);
    scene.panel->MuteManager(false);
    EXPECT_FLOAT_EQ(AudioListener::Volume(), 1.0f);  // full volume, not the earlier one
}

// 0 is Spanish, 1 English; any index reloads the table and refreshes every localized text.
TEST(ConfigurationPanelManager, ALanguageChangeReloadsAndRefreshesEveryText) {
    testing_support::TempAssets assets;
    // The language index is not the column order: index 0 shows "Jugar", from the last column.
    assets.Write("Data.csv", "Key,English,Spanish\nPLAY,Play,Jugar\n");
    OptionsScene scene;
    GameObject& label = GameObject::Create("Label");
    Text& text = label.AddComponent<Text>();
    {
        // The text reference and the key are assigned before this scope closes, and the frame
        // after it runs with both in place.
        Engine::BuildScope scope;
        UiTextMultiLanguage& localized = label.AddComponent<UiTextMultiLanguage>();
        localized.text = Ref<Text>(text);
        localized.textKey = "PLAY";
        GameObject::Create("Localization").AddComponent<MultiLanguageController>();
    }
    scene.engine.RunFrames(1);
    MultiLanguageController* controller = MultiLanguageController::Instance();
    ASSERT_NE(controller, nullptr);
    int refreshes = 0;
    controller->OnUpdated.AddListener([&] { ++refreshes; });
    // Index 2 names no language and keeps the current one, so it appears once after Spanish and
    // once after English.
    const struct {
        int index;
        Languages language;
        const char* shown;
    } cases[] = {{0, Languages::ES, "Jugar"}, {2, Languages::ES, "Jugar"}, {1, Languages::EN, "Play"}, {2, Languages::EN, "Play"}};
    for (const auto& c : cases) {
        const int before = refreshes;
        // Overwriting the label before each call means the expected word must come from a new
        // refresh, even when the language stays the same.
        text.text = "scene text";
        scene.panel->ChangeLanguage(c.index);
        EXPECT_EQ(controller->CurrentLanguage(), c.language) << c.index;
        EXPECT_EQ(text.text, c.shown) << c.index;
        EXPECT_EQ(refreshes, before + 1) << c.index;
    }
}
