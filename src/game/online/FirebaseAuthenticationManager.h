#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

namespace platform {
struct AuthResult;
}

// The main menu's log-in: e-mail and password (with registration), Facebook, Play Games,
// Google Sign-In and anonymous. At the first menu start of a launch the method used last
// ("LoginMethod") is replayed, except e-mail. After a log-in it records the method, makes sure
// the player's cloud document exists, runs doAfterLogin and shows the player's name.
//
// Every completion of the account service and the providers arrives on the main loop through
// the CompletionQueue; a completion that finds this component gone does nothing.
//
// A log-in that the automatic log-in started and that is cancelled or fails shows loginPanel
// again, after its popup or log, so the player is never left with neither panel nor menu.
class FirebaseAuthenticationManager : public engine::Component {
public:
    static constexpr const char* LoginMethodKey = "LoginMethod";
    static constexpr const char* DefaultUsername = "GorvoVigilon";
    static constexpr const char* UsernameTextObject = "IntroUsernameText";

    engine::Ref<engine::Text> usernameText;
    std::string webClientId;
    engine::Ref<engine::Text> appVersionText;
    engine::Ref<engine::GameObject> loginPanel;
    engine::Ref<engine::InputField> mailInputFieldRegister;
    engine::Ref<engine::InputField> passwordInputFieldRegister;
    engine::Ref<engine::InputField> displayNameInputField;
    engine::Ref<engine::InputField> mailInputFieldLogin;
    engine::Ref<engine::InputField> passwordInputFieldLogin;
    engine::Event<> doBeforeLogin;
    engine::Event<> doAfterLogin;
    std::string authCode;
    bool doLoginOnce = true;

    // Set by the first menu start of the process: later menus run the re-entry check. A test
    // that stands for a new launch clears it.
    static inline bool MenuStartedOnce = false;

    void OnCreate() override;
    void OnFirstFrame() override;

    // Wired to the menu's controls.
    void CreateUserWithEmailAndPassword();
    void LoginWithEmailAndPassword();
    void SignInWithFacebook();
    void LoginWithGooglePlayServices();
    void LoginWithGoogle();
    void SignInAnonymously();
    // From the panel; the field is not used.
    void SignInAnonymously(engine::Ref<engine::InputField> displayName);
    // The name step.
    void SaveUsername();

    // Developer actions.
    void ReloadScene();
    void DeletePlayerPref();
    void SignOut();

protected:
    void WireOperations(engine::Wiring& wiring) override;

private:
    void ReEntryCheck();
    void TryAutomaticLogin();
    void InitFacebook();

    engine::Routine FacebookRoutine(bool automatic);
    engine::Routine GooglePlayRoutine(bool automatic);
    engine::Routine GoogleRoutine(bool automatic);
    engine::Routine AnonymousRoutine(bool automatic);

    void SignInWithEmail(const std::string& email, const std::string& password, const std::string& displayName);
    void UpdateDisplayName(const std::string& displayName);
    void AnonymousTail();
    void CredentialFailure(const platform::AuthResult& result, bool automatic);
    void ShowLoginPanelAgain(bool automatic);
    void SetLoginPanel(bool shown);

    static void Popup(const std::string& text);
    static void SetLoginMethod(const char* method);
    static void TryToCreateNewUser();
    static void OnHideUnity(bool isGameShown);
    static std::string FieldText(const engine::Ref<engine::InputField>& field);

    engine::Ref<FirebaseAuthenticationManager> Self() { return engine::Ref<FirebaseAuthenticationManager>(this); }
};
