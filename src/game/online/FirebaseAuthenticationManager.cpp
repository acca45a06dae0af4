/*
 * Runs the menu's log-in from start-up to the shown player name. OnCreate tells a first start from
 * a return to the menu; OnFirstFrame then starts the dependency check, sets up the providers and
 * replays the stored method. The social routes wait in a routine for the account service, obtain a
 * provider credential and exchange it for an account. Success stores the method, requests the
 * cloud document and invokes doAfterLogin, in an order that differs by route. Completions hold a
 * Ref to the component and test it before touching members, because the menu may be gone by then.
 */
#include "online/FirebaseAuthenticationManager.h"

#include <optional>
#include <utility>

#include "core/GlobalVariables.h"
#include "engine/Build.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "online/FireBaseAuthentication.h"
#include "online/FirebaseCloudFirestoreManager.h"
#include "platform/AccountService.h"
#include "platform/Credential.h"
#include "platform/IdentityProviders.h"
#include "ui/UIMessagesManager.h"

namespace {

constexpr int MenuSceneIndex = 0;

// What the hidden and shown hook keeps between the two: the time scale the game had.
std::optional<float> timeScaleWhileHidden;

// Replaces one {0} and then one {1}. The pattern must contain both marks: a failed find gives
// npos, and replace then throws std::out_of_range. With "Ann" and "u7", "{0} ({1})" becomes "Ann
// (u7)".
std::string Format(const std::string& pattern, const std::string& first, const std::string& second) {
    std::string text = pattern;
    text.replace(text.find("{0}"), 3, first);
    text.replace(text.find("{1}"), 3, second);
    return text;
}

// The condition the log-in routines wait on; it turns true when the dependency check's completion
// stores the service.
bool AuthIsSet() { return FireBaseAuthentication::Auth != nullptr; }

// Logs a cancelled or failed completion of `operation` as an error; true unless it succeeded.
bool LogFailure(const platform::AuthResult& result, const std::string& operation) {
    if (result.IsCanceled())
        engine::Log::Error(operation + " was canceled.");
    else if (result.IsFaulted())
        engine::Log::Error(operation + " encountered an error: " + result.error);
    // Tests for success instead of reusing the two branches, so a result that is neither canceled
    // nor faulted nor successful still stops the caller, only without a log line.
    return !result.IsCompletedSuccessfully();
}

} // namespace

void FirebaseAuthenticationManager::WireOperations(engine::Wiring& wiring) {
    using Self = FirebaseAuthenticationManager;
    wiring.Add("CreateUserWithEmailAndPassword", this, &Self::CreateUserWithEmailAndPassword);
    wiring.Add("LoginWithEmailAndPassword", this, &Self::LoginWithEmailAndPassword);
    wiring.Add("SignInWithFacebook", this, &Self::SignInWithFacebook);
    wiring.Add("LoginWithGooglePlayServices", this, &Self::LoginWithGooglePlayServices);
    wiring.Add("LoginWithGoogle", this, &Self::LoginWithGoogle);
    // SignInAnonymously is overloaded, so the cast picks the version without a parameter; the bare
    // member address would be ambiguous.
    wiring.Add("SignInAnonymously", this, static_cast<void (Self::*)()>(&Self::SignInAnonymously));
    wiring.Add("SaveUsername", this, &Self::SaveUsername);
    wiring.Add("ReloadScene", this, &Self::ReloadScene);
    wiring.Add("DeletePlayerPref", this, &Self::DeletePlayerPref);
    wiring.Add("SignOut", this, &Self::SignOut);
}

// ---- start of the menu ----

void FirebaseAuthenticationManager::OnCreate() {
    // Runs at every menu start, before it is known whether a user is already signed in.
    doBeforeLogin.Invoke();
    // The flag is static and so outlives the component: a second menu in the same process takes
    // the re-entry path.
    if (MenuStartedOnce)
        ReEntryCheck();
    else
        MenuStartedOnce = true;
}

void FirebaseAuthenticationManager::ReEntryCheck() {
    // Makes TryAutomaticLogin return at once when OnFirstFrame reaches it, so coming back to the
    // menu starts no second log-in.
    doLoginOnce = false;
    // A missing account service also gives a null user, so both cases end at the panel.
    if (!FireBaseAuthentication::CurrentUser()) {
        SetLoginPanel(true);
        return;
    }
    // The session is still valid, so the after-login steps run without a new request, and neither
    // the method nor the document is touched.
    doAfterLogin.Invoke();
    SaveUsername();
}

void FirebaseAuthenticationManager::OnFirstFrame() {
    if (appVersionText) appVersionText->text = std::string(engine::Build::Version());

    // Nothing below waits for this answer. The completion writes only static fields, so it needs
    // no component. On failure Auth stays null, which makes the e-mail methods return early and
    // CurrentUser answer null.
    platform::AccountService::CheckDependencies([](platform::DependencyStatus status) {
        if (status == platform::DependencyStatus::Available) {
            FireBaseAuthentication::App = true;
            FireBaseAuthentication::Auth = platform::AccountService::Default();
        } else {
            engine::Log::Error("Could not resolve all Firebase dependencies: " + std::string(platform::NameOf(status)));
        }
    });

    platform::PlayGamesPlatform& playGames = platform::IdentityProviders::Current().playGames;
    // GooglePlayRoutine builds its credential from the server auth code, so the code has to be
    // requested here, ahead of any log-in.
    playGames.InitializeInstance({.requestServerAuthCode = true, .forceRefresh = false});
    playGames.SetDebugLogEnabled(true);
    playGames.Activate();

    InitFacebook();
    // Comes last because it may start a routine that uses the providers set up above.
    TryAutomaticLogin();
}

void FirebaseAuthenticationManager::InitFacebook() {
    platform::FacebookLogin& facebook = platform::IdentityProviders::Current().facebook;
    // A later menu of the same launch finds the SDK ready and only reports the app as active; the
    // hooks are not registered again.
    if (facebook.IsInitialized()) {
        facebook.ActivateApp();
        return;
    }
    // Both hooks outlive the menu: the SDK keeps them for the whole launch.
    facebook.Init(
        [] {
            platform::FacebookLogin& sdk = platform::IdentityProviders::Current().facebook;
            if (sdk.IsInitialized())
                sdk.ActivateApp();
            else
                engine::Log::Info("Failed to Initialize the Facebook SDK");
        },
        &FirebaseAuthenticationManager::OnHideUnity);
}

void FirebaseAuthenticationManager::OnHideUnity(bool isGameShown) {
    // The hook is kept for the whole launch and may fire when no engine exists, which leaves no
    // time scale to change.
    if (!engine::Engine::Exists()) return;
    // The first "hidden" of a pair keeps the time scale and "shown" gives it back: a game that
    // was paused stays paused.
    if (!isGameShown) {
        // Only the first "hidden" stores the scale. From 1.0, two in a row keep 1.0 and not the 0
        // set by the first, so "shown" returns to 1.0.
        if (!timeScaleWhileHidden) timeScaleWhileHidden = engine::Time::TimeScale();
        engine::Time::SetTimeScale(0.0f);
    } else if (timeScaleWhileHidden) {
        engine::Time::SetTimeScale(*timeScaleWhileHidden);
        // Emptying the store lets the next pair start afresh and makes a second "shown" in a row
        // do nothing.
        timeScaleWhileHidden.reset();
    }
}

// Maps the stored method to its routine with automatic set to true, so that a failure brings the
// panel back. A value matching none of the names shows the panel at once.
void FirebaseAuthenticationManager::TryAutomaticLogin() {
    if (!doLoginOnce) return;
    const std::string method = engine::Prefs::GetString(LoginMethodKey, "");
    engine::Log::Info("My Login Method: " + method);
    // Only the method's name is stored, not the password, so e-mail can't be replayed. The panel
    // is left as the scene has it.
    if (method == "Email") return;
    if (method == "Facebook") {
        StartRoutine(FacebookRoutine(true));
    } else if (method == "GooglePlay") {
        StartRoutine(GooglePlayRoutine(true));
    } else if (method == "Google") {
        StartRoutine(GoogleRoutine(true));
    } else if (method == "Anonymously") {
        StartRoutine(AnonymousRoutine(true));
    } else {
        SetLoginPanel(true);
        return;
    }
    // Reached only when a routine was started: the panel stays hidden while the replay runs, and
    // ShowLoginPanelAgain reopens it on failure.
    SetLoginPanel(false);
}

// ---- e-mail and registration ----

void FirebaseAuthenticationManager::CreateUserWithEmailAndPassword() {
    const std::shared_ptr<platform::AccountService> auth = FireBaseAuthentication::Auth;
    if (!auth) return;
    // The form is read now and copied into the completion, since the fields may be edited or
    // destroyed before the answer comes.
    const std::string email = FieldText(mailInputFieldRegister);
    const std::string password = FieldText(passwordInputFieldRegister);
    const std::string displayName = FieldText(displayNameInputField);
    auth->CreateUserWithEmailAndPassword(
        email, password, [self = Self(), email, password, displayName](const platform::AuthResult& result) {
            if (!self) return;
            if (LogFailure(result, "CreateUserWithEmailAndPasswordAsync")) return;
            engine::Log::Info(Format("Firebase user created successfully: {0} ({1})", result.user.displayName,
                                     result.user.id));
            SetLoginMethod("Email");
            // Registration goes on to an explicit sign-in with the same address and password; the
            // form's name travels along to be stored on the profile.
            self->SignInWithEmail(email, password, displayName);
        });
}

// The second step of registration. LoginWithEmailAndPassword has its own completion, because it
// has no new name to store.
void FirebaseAuthenticationManager::SignInWithEmail(const std::string& email, const std::string& password,
                                                    const std::string& displayName) {
    const std::shared_ptr<platform::AccountService> auth = FireBaseAuthentication::Auth;
    if (!auth) return;
    auth->SignInWithEmailAndPassword(email, password, [self = Self(), displayName](const platform::AuthResult& result) {
        if (!self) return;
        if (LogFailure(result, "SignInWithEmailAndPasswordAsync")) return;
        engine::Log::Info(Format("User signed in successfully: {0} ({1})", displayName, result.user.id));
        SetLoginMethod("Email");
        // Invoked before the name is stored, so the menu moves on without waiting for the profile
        // request.
        self->doAfterLogin.Invoke();
        // The document is made once the name is stored, so that it takes the form's name.
        if (FireBaseAuthentication::CurrentUser())
            self->UpdateDisplayName(displayName);
        else
            TryToCreateNewUser();
    });
}

// The caller must have seen a current user: that implies Auth is set, which is why it is used here
// without a test.
void FirebaseAuthenticationManager::UpdateDisplayName(const std::string& displayName) {
    FireBaseAuthentication::Auth->UpdateUserProfile(
        displayName, [self = Self(), displayName](const platform::AuthResult& result) {
            if (!LogFailure(result, "UpdateUserProfileAsync")) {
                engine::Log::Info("User profile updated successfully." + displayName);
                // Only the label needs the component, so the test guards this call alone.
                if (self) self->SaveUsername();
            }
            // Runs after a failed update too, and even when the component is gone: the account
            // exists by now and needs its document whatever became of the name.
            TryToCreateNewUser();
        });
}

// Without the account service this returns at once, whereas the social log-ins wait for it.
void FirebaseAuthenticationManager::LoginWithEmailAndPassword() {
    const std::shared_ptr<platform::AccountService> auth = FireBaseAuthentication::Auth;
    if (!auth) return;
    auth->SignInWithEmailAndPassword(
        FieldText(mailInputFieldLogin), FieldText(passwordInputFieldLogin), [self = Self()](const platform::AuthResult& result) {
            if (!self) return;
            if (LogFailure(result, "SignInWithEmailAndPasswordAsync")) return;
            engine::Log::Info(Format("User signed in successfully: {0} ({1})", result.user.displayName, result.user.id));
            SetLoginMethod("Email");
            TryToCreateNewUser();
            self->doAfterLogin.Invoke();
        });
}

// ---- social log-ins ----

void FirebaseAuthenticationManager::SignInWithFacebook() { StartRoutine(FacebookRoutine(false)); }

void FirebaseAuthenticationManager::LoginWithGooglePlayServices() { StartRoutine(GooglePlayRoutine(false)); }

void FirebaseAuthenticationManager::LoginWithGoogle() { StartRoutine(GoogleRoutine(false)); }

// Call it only for a result that did not succeed: whatever is not canceled is reported as an
// error.
void FirebaseAuthenticationManager::CredentialFailure(const platform::AuthResult& result, bool automatic) {
    if (result.IsCanceled())
        Popup("SignInWithCredentialAsync was canceled.");
    else
        Popup("SignInWithCredentialAsync encountered an error: " + result.error);
    ShowLoginPanelAgain(automatic);
}

engine::Routine FirebaseAuthenticationManager::FacebookRoutine(bool automatic) {
    // At a first start the dependency check may still be running, so the routine is held until the
    // service is set.
    co_await engine::Until(AuthIsSet);
    platform::IdentityProviders::Current().facebook.LogInWithReadPermissions(
        {"public_profile", "email"}, [self = Self(), automatic](const platform::FacebookLoginResult&) {
            if (!self) return;
            platform::FacebookLogin& facebook = platform::IdentityProviders::Current().facebook;
            // The callback's result is ignored; the SDK's own login state decides, so a canceled
            // dialog and a failed one share a popup.
            if (!facebook.IsLoggedIn()) {
                Popup("Facebook Login Failed");
                self->ShowLoginPanelAgain(automatic);
                return;
            }
            const auto credential = platform::Credential::FacebookCredential(facebook.CurrentAccessToken());
            // Auth needs no test here: the routine got past AuthIsSet, and this class never clears
            // the holder. The second completion comes later still, so it tests self again.
            FireBaseAuthentication::Auth->SignInWithCredential(credential, [self, automatic](const platform::AuthResult& result) {
                if (!self) return;
                if (!result.IsCompletedSuccessfully()) {
                    self->CredentialFailure(result, automatic);
                    return;
                }
                // Recorded only after the account service accepted the credential, so a method
                // that failed isn't stored for the next launch.
                SetLoginMethod("Facebook");
                TryToCreateNewUser();
                self->doAfterLogin.Invoke();
                self->SaveUsername();
            });
        });
}

engine::Routine FirebaseAuthenticationManager::GooglePlayRoutine(bool automatic) {
    co_await engine::Until(AuthIsSet);
    // Two steps: Play Games confirms the player, then its server auth code becomes the credential
    // for the account service. A failure in either shows a popup and, for an automatic log-in, the
    // panel.
    platform::IdentityProviders::Current().playGames.Authenticate([self = Self(), automatic](bool success) {
        if (!self) return;
        if (!success) {
            Popup("Google LogIn Failed");
            self->ShowLoginPanelAgain(automatic);
            return;
        }
        self->authCode = platform::IdentityProviders::Current().playGames.GetServerAuthCode();
        const auto credential = platform::Credential::PlayGamesCredential(self->authCode);
        FireBaseAuthentication::Auth->SignInWithCredential(credential, [self, automatic](const platform::AuthResult& result) {
            if (!self) return;
            if (!result.IsCompletedSuccessfully()) {
                self->CredentialFailure(result, automatic);
                return;
            }
            SetLoginMethod("GooglePlay");
            TryToCreateNewUser();
            // Shows the name from the result at once; SaveUsername below writes the label again
            // from the current user and puts the default in place of an empty name.
            if (self->usernameText) self->usernameText->text = result.user.displayName;
            self->doAfterLogin.Invoke();
            self->SaveUsername();
        });
    });
}

engine::Routine FirebaseAuthenticationManager::GoogleRoutine(bool automatic) {
    co_await engine::Until(AuthIsSet);
    platform::GoogleSignIn& google = platform::IdentityProviders::Current().google;
    // Must precede SignIn: the credential below is built from the ID token, which is requested
    // here.
    google.Configure({.webClientId = webClientId, .requestIdToken = true});
    google.SignIn([self = Self(), automatic](const platform::GoogleSignInResult& signIn) {
        if (!self) return;
        if (signIn.status != platform::GoogleSignInResult::Status::Success) {
            Popup(signIn.status == platform::GoogleSignInResult::Status::Cancelled ? "Google Login Canceled"
                                                                                  : "Google Login Faulted: " + signIn.error);
            self->ShowLoginPanelAgain(automatic);
            return;
        }
        const auto credential = platform::Credential::GoogleCredential(signIn.idToken, {});
        FireBaseAuthentication::Auth->SignInWithCredential(credential, [self, automatic](const platform::AuthResult& result) {
            if (!self) return;
            if (!result.IsCompletedSuccessfully()) {
                // Both steps of this route use the same popup wording, so it does not go through
                // CredentialFailure.
                Popup(result.IsCanceled() ? "Google Login Canceled" : "Google Login Faulted: " + result.error);
                self->ShowLoginPanelAgain(automatic);
                return;
            }
            SetLoginMethod("Google");
            TryToCreateNewUser();
            self->doAfterLogin.Invoke();
            self->SaveUsername();
        });
    });
}

// ---- anonymous ----

void FirebaseAuthenticationManager::SignInAnonymously() { StartRoutine(AnonymousRoutine(true)); }

// The argument matters only on failure. The button's method passes true as well, so a failed tap
// also shows the panel.
engine::Routine FirebaseAuthenticationManager::AnonymousRoutine(bool automatic) {
    co_await engine::Until(AuthIsSet);
    // With a user restored from the last launch the tail runs at once; otherwise it waits for
    // the sign-in, and only a success runs it.
    const bool restored = FireBaseAuthentication::CurrentUser() != nullptr;
    // restored was read before this request and is captured by value, so the completion judges by
    // the state at the start, not by the user this sign-in creates.
    FireBaseAuthentication::Auth->SignInAnonymously([self = Self(), restored, automatic](const platform::AuthResult& result) {
        if (!LogFailure(result, "SignInAnonymouslyAsync"))
            engine::Log::Info(Format("User signed in successfully: {0} ({1})", result.user.displayName, result.user.id));
        // For a restored user the tail is run below, so the completion only logs; otherwise the
        // tail would run twice.
        if (restored || !self) return;
        if (result.IsCompletedSuccessfully())
            self->AnonymousTail();
        else
            self->ShowLoginPanelAgain(automatic);
    });
    // Doesn't wait for the request above, so a restored player gets through even if that request
    // fails.
    if (restored) AnonymousTail();
}

// The shared ending of both anonymous paths; it relies on a current user being present, or
// SaveUsername returns without setting a name.
void FirebaseAuthenticationManager::AnonymousTail() {
    SetLoginMethod("Anonymously");
    TryToCreateNewUser();
    SaveUsername();
    doAfterLogin.Invoke();
}

// Unlike the routine, this neither waits for the service nor reopens the panel: without Auth it
// returns, and a failure is only logged.
void FirebaseAuthenticationManager::SignInAnonymously(engine::Ref<engine::InputField> /*displayName*/) {
    const std::shared_ptr<platform::AccountService> auth = FireBaseAuthentication::Auth;
    if (!auth) return;
    auth->SignInAnonymously([self = Self()](const platform::AuthResult& result) {
        if (!self) return;
        if (LogFailure(result, "SignInAnonymouslyAsync")) return;
        engine::Log::Info(Format("User signed in successfully: {0} ({1})", result.user.displayName, result.user.id));
        // The session's coins need a document now, not at a later launch.
        TryToCreateNewUser();
        self->SaveUsername();
        self->doAfterLogin.Invoke();
        // Stored last here, after the doAfterLogin handlers have run, so they still see the
        // previous method.
        SetLoginMethod("Anonymously");
    });
}

// ---- the name step ----

void FirebaseAuthenticationManager::SaveUsername() {
    // With nobody signed in, the label and the global name keep their old values.
    const platform::AccountUser* user = FireBaseAuthentication::CurrentUser();
    if (!user) return;
    engine::Log::Info("Saving Username: " + user->displayName);
    // The reference is looked up by object name only when empty, then kept for later calls. The
    // object may be absent, so the label is tested again below.
    if (!usernameText) {
        if (engine::GameObject* object = engine::GameObject::Find(UsernameTextObject))
            usernameText = engine::Ref<engine::Text>(object->GetComponent<engine::Text>());
    }
    // An account without a name, such as an anonymous one, is shown as "GorvoVigilon"; the profile
    // itself is not changed.
    const std::string shown = user->displayName.empty() ? std::string(DefaultUsername) : user->displayName;
    if (usernameText) usernameText->text = shown;
    // Set even when no label was found, so other code gets the name regardless.
    GlobalVariables::Username = shown;
}

// ---- developer actions ----

void FirebaseAuthenticationManager::ReloadScene() { engine::Engine::Current().LoadScene(MenuSceneIndex); }

// Forgets the method but not the session: the user stays signed in, and the next launch shows the
// panel instead of replaying a log-in.
void FirebaseAuthenticationManager::DeletePlayerPref() {
    engine::Prefs::DeleteKey(LoginMethodKey);
    engine::Prefs::Save();
}

// Ends the session but keeps the stored method, so the next launch still replays it unless it was
// e-mail.
void FirebaseAuthenticationManager::SignOut() {
    if (FireBaseAuthentication::Auth) FireBaseAuthentication::Auth->SignOut();
}

// ---- helpers ----

void FirebaseAuthenticationManager::ShowLoginPanelAgain(bool automatic) {
    // For a log-in started from the panel nothing was hidden by TryAutomaticLogin, so there is
    // nothing to bring back.
    if (automatic) SetLoginPanel(true);
}

void FirebaseAuthenticationManager::SetLoginPanel(bool shown) {
    if (loginPanel) loginPanel->SetActive(shown);
}

void FirebaseAuthenticationManager::Popup(const std::string& text) {
    // Without a message manager in the scene the text is dropped.
    if (UIMessagesManager* messages = UIMessagesManager::Instance()) messages->SetGenericMessage(text);
}

void FirebaseAuthenticationManager::SetLoginMethod(const char* method) {
    engine::Prefs::SetString(LoginMethodKey, method);
    // Saved at once, so the choice survives if the app is killed before a normal exit.
    engine::Prefs::Save();
}

void FirebaseAuthenticationManager::TryToCreateNewUser() {
    // Without a manager instance the request is skipped, and the log-in carries on.
    if (FirebaseCloudFirestoreManager* manager = FirebaseCloudFirestoreManager::Instance()) manager->TryToCreateNewUser();
}

std::string FirebaseAuthenticationManager::FieldText(const engine::Ref<engine::InputField>& field) {
    // A field not assigned in the scene reads as empty text, so the request is still sent and the
    // service judges it.
    return field ? field->text : std::string();
}
