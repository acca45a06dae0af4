#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "content/ContentRegistry.h"
#include "core/GameController.h"
#include "core/GlobalVariables.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "online/FireBaseAuthentication.h"
#include "online/FirebaseAuthenticationManager.h"
#include "online/FirebaseCloudFirestoreManager.h"
#include "platform/AppLifecycle.h"
#include "platform/CredentialKey.h"
#include "platform/IdentityProviders.h"
#include "support/CityVisit.h"
#include "support/CloudTestbed.h"
#include "ui/UIMessagesManager.h"

using namespace engine;
using testing_support::CloudTestbed;
using testing_support::FindButton;
using testing_support::StepUntil;
using testing_support::Tap;

namespace {

platform::Settings Providers(bool configured) {
    platform::Settings settings;
    if (configured) {
        settings.facebookAppId = "fb-app";
        settings.playGamesClientId = "pg-client";
        settings.googleWebClientId = "web-client";
        platform::Settings::SetCurrent(settings);  // the scene takes the web client id from here
    } else {
        platform::Settings::SetCurrent({});
    }
    return settings;
}

int Errors(const LogCapture& log) {
    int count = 0;
    for (const LogLine& line : log.Lines()) count += line.level == LogLevel::Error;
    return count;
}

bool Shown(const char* name) { return GameObject::Find(name) != nullptr; }
bool PanelShown() { return Shown("LoginPanel"); }
bool MenuShown() { return Shown("MainMenu"); }
std::string LoginMethod() { return Prefs::GetString("LoginMethod", "<none>"); }

std::string Popup() {
    UIMessagesManager* messages = UIMessagesManager::Instance();
    if (!messages || messages->animator->CurrentStateName() == "Hidden") return "";
    return messages->messageText->text;
}

FirebaseAuthenticationManager& Manager() {
    return *Engine::Current().FindAll<FirebaseAuthenticationManager>(true).at(0);
}

InputField& Field(const char* name) { return *GameObject::Find(name)->GetComponent<InputField>(); }

// The menu loaded and stepped for a while: long enough for every completion to arrive.
void LoadMenu(Engine& engine, int frames = 60) {
    content::RegisterContent();
    engine.LoadScene(content::MainMenuScene);
    engine.RunFrames(frames);
}

// The real scene 0 on a fresh launch, nobody signed in.
class Login : public ::testing::Test {
protected:
    LogCapture log;
    Engine engine;
    std::optional<CloudTestbed> cloud;

    void SetUp() override {
        content::RegisterContent();
        GlobalVariables::RestarVariables();
    }
    void TearDown() override { platform::Settings::SetCurrent({}); }
    void Launch(bool configured) { cloud.emplace(engine, std::nullopt, Providers(configured)); }
};

// The automatic log-in by stored method: what starts, what the panel and the menu show, the
// method stored after, the popup or the log.
TEST_F(Login, TheAutomaticLogInFollowsTheStoredMethod) {
    struct Case {
        const char* method;
        bool configured;
        bool signedIn;
        bool panel;  // else the menu
        const char* methodAfter;
        const char* popup;
    };
    const Case cases[] = {
        {"Facebook", true, true, false, "Facebook", ""},
        {"Facebook", false, false, true, "Facebook", "Facebook Login Failed"},
        {"GooglePlay", true, true, false, "GooglePlay", ""},
        {"GooglePlay", false, false, true, "GooglePlay", "Google LogIn Failed"},
        {"Google", true, true, false, "Google", ""},
        {"Google", false, false, true, "Google", "Google Login Faulted: Google Sign-In is not configured on this device."},
        {"Anonymously", true, true, false, "Anonymously", ""},
        {"Anonymously", false, true, false, "Anonymously", ""},
        {"Email", true, false, true, "Email", ""},
        {"", false, false, true, "", ""},
        {"x", true, false, true, "x", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.method) + (c.configured ? ", configured" : ", not configured"));
        Engine caseEngine;
        LogCapture caseLog;
        CloudTestbed testbed(caseEngine, std::nullopt, Providers(c.configured));
        Prefs::SetString("LoginMethod", c.method);
        LoadMenu(caseEngine);

        EXPECT_TRUE(caseLog.Contains(LogLevel::Info, std::string("My Login Method: ") + c.method));
        EXPECT_EQ(FireBaseAuthentication::CurrentUser() != nullptr, c.signedIn);
        EXPECT_EQ(PanelShown(), c.panel);
        EXPECT_EQ(MenuShown(), !c.panel);
        EXPECT_EQ(LoginMethod(), c.methodAfter);
        EXPECT_EQ(Popup(), c.popup);
        if (c.signedIn) {
            // The document exists, and the name step ran.
            ASSERT_NE(FireBaseAuthentication::CurrentUser(), nullptr);
            EXPECT_TRUE(testbed.Database().Get("users/" + FireBaseAuthentication::CurrentUser()->id));
            EXPECT_EQ(GameObject::Find("IntroUsernameText")->GetComponent<Text>()->text, "GorvoVigilon");
            EXPECT_EQ(GlobalVariables::Username, "GorvoVigilon");
        }
        EXPECT_EQ(Errors(caseLog), 0) << "an error was logged";
        platform::Settings::SetCurrent({});
    }
}

// A credential that the account service refuses after the provider's step succeeded.
TEST_F(Login, ACredentialRefusedAfterTheProvidersStepShowsTheServicesErrorAndThePanel) {
    struct Case {
        const char* method;
        const char* popup;
    };
    const Case cases[] = {
        {"Facebook", "SignInWithCredentialAsync encountered an error: The supplied credential has expired."},
        {"GooglePlay", "SignInWithCredentialAsync encountered an error: The supplied credential has expired."},
        {"Google", "Google Login Faulted: The supplied credential has expired."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.method);
        Engine caseEngine;
        CloudTestbed testbed(caseEngine, std::nullopt, Providers(true));
        // Each reading of the clock is a lifetime later than the one before: every credential
        // has expired by the time the service checks it.
        std::int64_t now = 1'000'000;
        platform::CredentialKey::SetClock([&] { return now += platform::CredentialKey::Lifetime; });
        Prefs::SetString("LoginMethod", c.method);
        LoadMenu(caseEngine);
        platform::CredentialKey::SetClock({});

        EXPECT_EQ(Popup(), c.popup);
        EXPECT_EQ(FireBaseAuthentication::CurrentUser(), nullptr);
        EXPECT_TRUE(PanelShown());
        EXPECT_FALSE(MenuShown());
        platform::Settings::SetCurrent({});
    }
}

// The panel's paths and their failures, which only go to the log.
TEST_F(Login, TheEmailPathsLogTheirFailuresAndLeaveThePanel) {
    Launch(true);
    LoadMenu(engine);
    ASSERT_TRUE(FireBaseAuthentication::Auth);
    Field("RegisterMailInput").text = "new@example.com";
    Field("RegisterPasswordInput").text = "short";
    ASSERT_TRUE(Tap("RegisterButton"));
    engine.RunFrames(3);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "CreateUserWithEmailAndPasswordAsync encountered an error: "
                                              "The password must be at least 8 characters long."));
    Field("LoginMailInput").text = "nobody@example.com";
    Field("LoginPasswordInput").text = "whatever1";
    ASSERT_TRUE(Tap("EmailLoginButton"));
    engine.RunFrames(3);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "SignInWithEmailAndPasswordAsync encountered an error: "
                                              "The e-mail address or the password is wrong."));
    EXPECT_EQ(FireBaseAuthentication::CurrentUser(), nullptr);
    EXPECT_TRUE(PanelShown());
    EXPECT_EQ(LoginMethod(), "<none>");
    for (const LogLine& line : log.Lines()) {
        EXPECT_EQ(line.text.find("whatever1"), std::string::npos) << line.text;
    }
}

// A registration: the document takes the form's name; a later launch does not log in by
// itself ("Email") but an e-mail log-in then gives the same account and coins.
TEST_F(Login, ARegistrationsDocumentHasTheFormsName) {
    Launch(false);
    LoadMenu(engine);
    Field("RegisterMailInput").text = "gorvo@example.com";
    Field("RegisterPasswordInput").text = "correct horse";
    Field("RegisterNameInput").text = "Vigilante";
    ASSERT_TRUE(Tap("RegisterButton"));
    ASSERT_TRUE(StepUntil(engine, [] { return MenuShown(); }));
    engine.RunFrames(10);

    const platform::AccountUser* user = FireBaseAuthentication::CurrentUser();
    ASSERT_NE(user, nullptr);
    EXPECT_EQ(user->displayName, "Vigilante");
    auto document = cloud->Database().Get("users/" + user->id);
    ASSERT_TRUE(document);
    EXPECT_EQ((*document)["DisplayName"], "Vigilante");
    EXPECT_EQ(LoginMethod(), "Email");
    EXPECT_EQ(GameObject::Find("IntroUsernameText")->GetComponent<Text>()->text, "Vigilante");
    EXPECT_EQ(GlobalVariables::Username, "Vigilante");
    EXPECT_TRUE(log.Contains(LogLevel::Info, "User profile updated successfully.Vigilante"));
    EXPECT_FALSE(PanelShown());
    // The password field shows only stars.
    EXPECT_EQ(Manager().passwordInputFieldRegister->ShownText(), "*************");
}

// No coins lost: a guest from the panel plays a run to its game over; the coins are in the
// document, and the next launch logs the same guest in by itself, with the same coins.
TEST_F(Login, AGuestsCoinsReachTheDocumentAndTheNextLaunchGivesThemBack) {
    Launch(false);
    ASSERT_TRUE(testing_support::StartCityFromMenu(engine));
    const std::string id = FireBaseAuthentication::CurrentUser()->id;
    EXPECT_EQ(LoginMethod(), "Anonymously");
    ASSERT_TRUE(StepUntil(engine, [] { return FirebaseCloudFirestoreManager::Instance()->IsFilled(); }));
    GlobalVariables::Score = 4321;
    GameController::Instance()->SetGameOver();
    engine.RunFrames(5);
    auto document = cloud->Database().Get("users/" + id);
    ASSERT_TRUE(document);
    EXPECT_EQ((*document)["Money"], 43);

    // The next launch on the same data folder: the stores opened again, nobody in memory.
    cloud->Relaunch();
    GlobalVariables::RestarVariables();
    ASSERT_EQ(FireBaseAuthentication::CurrentUser(), nullptr);
    LoadMenu(engine);
    ASSERT_NE(FireBaseAuthentication::CurrentUser(), nullptr);
    EXPECT_EQ(FireBaseAuthentication::CurrentUser()->id, id);
    EXPECT_TRUE(MenuShown());
    EXPECT_FALSE(PanelShown());
    EXPECT_EQ((*cloud->Database().Get("users/" + id))["Money"], 43);
    EXPECT_EQ(Errors(log), 0);
}

// Re-entering the menu in the same launch: with a user, the menu and the name at once;
// without one, the panel.
TEST_F(Login, TheReEntryCheckShowsTheMenuOrThePanel) {
    for (bool signedIn : {true, false}) {
        SCOPED_TRACE(signedIn ? "signed in" : "signed out");
        Engine caseEngine;
        CloudTestbed testbed(caseEngine, std::nullopt, Providers(false));
        LoadMenu(caseEngine, 3);
        ASSERT_TRUE(testing_support::LogInFromMenu(caseEngine));
        GlobalVariables::Username.clear();
        if (!signedIn) Manager().SignOut();
        Manager().ReloadScene();
        caseEngine.RunFrames(1);  // the new menu is in place; its first frame has not run yet
        EXPECT_FALSE(Manager().doLoginOnce);
        EXPECT_EQ(MenuShown(), signedIn);
        EXPECT_EQ(PanelShown(), !signedIn);
        EXPECT_EQ(GlobalVariables::Username, signedIn ? "GorvoVigilon" : "");
        caseEngine.RunFrames(30);
        EXPECT_EQ(MenuShown(), signedIn) << "the automatic log-in ran again";
    }
}

// The app hidden and shown again keeps a paused city paused, and a running one running.
TEST_F(Login, HiddenThenShownKeepsTheTimeScale) {
    Launch(false);
    ASSERT_TRUE(testing_support::StartCityFromMenu(engine));
    engine.RunFrames(3);
    platform::AppLifecycle::SetShown(false);
    EXPECT_EQ(Time::TimeScale(), 0.0f);
    platform::AppLifecycle::SetShown(true);
    EXPECT_EQ(Time::TimeScale(), 1.0f);

    ASSERT_TRUE(Tap("PauseButton"));
    engine.RunFrames(3);
    ASSERT_EQ(Time::TimeScale(), 0.0f);
    platform::AppLifecycle::SetShown(false);
    platform::AppLifecycle::SetShown(true);
    const auto steps = engine.clock().physicsStepCount;
    engine.RunFrames(30);
    EXPECT_EQ(Time::TimeScale(), 0.0f) << "the shown app unpaused the game";
    EXPECT_EQ(engine.clock().physicsStepCount, steps);
    EXPECT_TRUE(FindButton("ResumeButton"));
}

} // namespace
