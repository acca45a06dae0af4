/*
 * Checks that options take effect in loaded scenes, in both directions: stored preferences must
 * reach the mixer when a scene starts, and the panel's controls must reach the mixer, the
 * preferences, the screen and the listener. All of these are reached through static calls and
 * outlive a single engine, so each run resets the variables and clears the preferences before it
 * builds its own.
 */
#include <gtest/gtest.h>

#include <string>

#include "content/ContentRegistry.h"
#include "content/scenes/SceneSounds.h"
#include "core/GlobalVariables.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/rendering/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "support/CityVisit.h"
#include "support/CloudTestbed.h"
#include "ui/ConfigurationPanelManager.h"

using namespace engine;

namespace {

// Reads one mixer parameter. The odd starting value makes sure that a parameter the mixer doesn't
// know can't pass for a real level such as 0.
float Level(const char* parameter) {
    float value = 12345.0f;
    EXPECT_TRUE(content::GameMixer()->GetFloat(parameter, value));
    return value;
}

} // namespace

// The stored volumes reach the mixer at every start of the menu and of the city.
TEST(OptionsInScenes, StoredVolumesReachTheMixerAtTheStartOfTheMenuAndTheCity) {
    content::RegisterContent();
    for (int scene : {content::MainMenuScene, content::CityScene}) {
        SCOPED_TRACE(scene);
        GlobalVariables::RestarVariables();
        Prefs::DeleteAll();
        Prefs::SetFloat("MusicVolume", 0.5f);
        Prefs::SetFloat("SFXVolume", 0.1f);
        // Set to a level that neither stored volume leads to, so that only the scene's start can
        // bring about the levels expected below.
        content::GameMixer()->SetFloat("MusicVolume", 0.0f);
        content::GameMixer()->SetFloat("SFXVolume", 0.0f);
        Engine engine;
        engine.LoadScene(scene);
        engine.RunFrames(3);
        // The mixer works in decibels, 20 * log10(volume): a stored 0.5 becomes -6.0206 and 0.1
        // becomes -20.
        EXPECT_NEAR(Level("MusicVolume"), -6.0206f, 1e-3f);
        EXPECT_NEAR(Level("SFXVolume"), -20.0f, 1e-3f);
    }
}

// The menu's options: the panel lists the screen's sizes at its first opening with the current
// one chosen, its controls reach the options, and its close button hides it.
TEST(OptionsInScenes, TheMenusOptionsPanelOpensWithTheResolutionListFilled) {
    content::RegisterContent();
    GlobalVariables::RestarVariables();
    Prefs::DeleteAll();
    LogCapture log;
    Engine engine;
    testing_support::CloudTestbed cloud(engine);
    Screen::SetAvailable({{1280, 720}, {1600, 900}, {1920, 1080}});
    Screen::SetResolution(1600, 900, true);
    engine.LoadScene(content::MainMenuScene);
    engine.RunFrames(3);
    ASSERT_TRUE(testing_support::LogInFromMenu(engine));
    ASSERT_TRUE(testing_support::Tap("OptionsButton"));
    engine.RunFrames(2);
    GameObject* list = GameObject::Find("ResolutionDropdown");
    ASSERT_NE(list, nullptr);
    Dropdown& resolutions = *list->GetComponent<Dropdown>();
    // Three sizes, each once in full screen and once windowed. Entries 0 to 2 are full screen and
    // 3 to 5 windowed, so the current 1600x900 in full screen is entry 1 and the same size
    // windowed is entry 4.
    ASSERT_EQ(resolutions.options.size(), 6u);
    EXPECT_EQ(resolutions.options[1].text, "1600x900 Full Screen");
    EXPECT_EQ(resolutions.value(), 1);

    // The open list scrolls to the chosen entry on the panel's scrollbar.
    ASSERT_TRUE(resolutions.Show());
    const ConfigurationPanelManager& panel = *engine.FindAll<ConfigurationPanelManager>().at(0);
    ASSERT_NE(panel.ResolutionScrollbar(), nullptr);
    // The scrollbar stands at 1 for the top entry and 0 for the bottom one: entry 1 of 0 to 5
    // gives 1 - 1/5 = 0.8.
    EXPECT_FLOAT_EQ(panel.ResolutionScrollbar()->value(), 0.8f);
    ASSERT_TRUE(resolutions.Item(4)->GetComponent<Button>()->Press());
    EXPECT_EQ(Screen::Current(), (Resolution{1600, 900}));
    EXPECT_FALSE(Screen::FullScreen());
    EXPECT_EQ(GlobalVariables::CurrentResolution, 4);

    // A few of its controls, as a finger moves them.
    GameObject::Find("MusicSlider")->GetComponent<Slider>()->Drag(0.5f);
    EXPECT_NEAR(Level("MusicVolume"), -6.0206f, 1e-3f);
    EXPECT_FLOAT_EQ(Prefs::GetFloat("MusicVolume", 0.0f), 0.5f);
    ASSERT_TRUE(testing_support::Tap("MuteOnButton"));
    EXPECT_FLOAT_EQ(AudioListener::Volume(), 0.0f);
    ASSERT_TRUE(testing_support::Tap("MuteOffButton"));
    EXPECT_FLOAT_EQ(AudioListener::Volume(), 1.0f);
    ASSERT_TRUE(testing_support::Tap("PostProcessingOffButton"));
    EXPECT_FALSE(GlobalVariables::PostProcessingStatus);
    GameObject::Find("LanguageDropdown")->GetComponent<Dropdown>()->Choose(0);
    // No frame runs after the choice, so the title must be translated within Choose itself.
    EXPECT_EQ(GameObject::Find("OptionsTitle")->GetComponent<Text>()->text, "Opciones");

    ASSERT_TRUE(testing_support::Tap("OptionsCloseButton"));
    // Find passes over switched-off objects, so null means the panel is hidden.
    EXPECT_EQ(GameObject::Find("OptionsPanel"), nullptr);
    for (const LogLine& line : log.Lines()) EXPECT_NE(line.level, LogLevel::Error) << line.text;
}
