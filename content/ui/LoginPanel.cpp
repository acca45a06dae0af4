/*
 * Builds the log-in side of the main menu: the authentication manager, the player's name and
 * version texts, and a panel with three columns for the methods, the e-mail log-in and the
 * registration. The manager holds references to the input fields, and the buttons call its
 * operations, by name except for the guest log-in. When the manager raises doAfterLogin, the
 * listener added here hides the panel and shows the menu.
 */
#include "content/ui/LoginPanel.h"

#include "JsonMultiLanguage/UiTextMultiLanguage.h"
#include "content/ui/ControlWiring.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "online/FirebaseAuthenticationManager.h"
#include "platform/Settings.h"

namespace content {

namespace {

using namespace engine;

// Column centres as fractions of the canvas width. On a layout 1920 wide they are 576 apart, which
// leaves 136 between controls 440 wide.
constexpr float MethodsColumn = 0.2f;
constexpr float LoginColumn = 0.5f;
constexpr float RegisterColumn = 0.8f;

// Takes a text key and no wording: the localisation component gets both the key and the Text it is
// to fill.
Text& Label(Transform& parent, const char* name, const char* key, Vector2 anchor, Vector2 size, int fontSize) {
    GameObject& object = GameObject::Create(name, &parent);
    Text& text = object.AddComponent<Text>();
    text.anchor = anchor;
    text.size = size;
    text.fontSize = fontSize;
    UiTextMultiLanguage& localized = object.AddComponent<UiTextMultiLanguage>();
    localized.text = Ref<Text>(text);
    localized.textKey = key;
    return text;
}

Button& MethodButton(Transform& panel, const char* name, const char* key, Vector2 anchor) {
    GameObject& object = GameObject::Create(name, &panel);
    Button& button = object.AddComponent<Button>();
    button.anchor = anchor;
    button.size = {440.0f, 76.0f};
    // The caption repeats the button's anchor because anchors count from the canvas even for a
    // child.
    Label(object.transform(), "Label", key, anchor, button.size, 26);
    return button;
}

// The label sits 0.05 above the field, which is 54 units on a layout 1080 high. Half the field
// (32) and half the label (20) take 52 of them, so a taller field or label would make the two
// overlap.
Ref<InputField> Field(Transform& panel, const char* name, const char* key, Vector2 anchor,
                      InputField::ContentType type = InputField::ContentType::Standard) {
    Label(panel, (std::string(name) + "Label").c_str(), key, {anchor.x, anchor.y + 0.05f}, {440.0f, 40.0f}, 22);
    GameObject& object = GameObject::Create(name, &panel);
    InputField& field = object.AddComponent<InputField>();
    field.anchor = anchor;
    field.size = {440.0f, 64.0f};
    field.contentType = type;
    return Ref<InputField>(field);
}

} // namespace

void BuildLoginPanel(Transform& canvas, GameObject& menu) {
    // Created without a parent, so switching off the panel or the menu leaves the manager running.
    GameObject& managerObject = GameObject::Create("FirebaseAuthenticationManager");
    FirebaseAuthenticationManager& manager = managerObject.AddComponent<FirebaseAuthenticationManager>();
    // Copied once during the build; a later change of the settings does not reach the manager.
    manager.webClientId = platform::Settings::Current().googleWebClientId;

    // The name and the version stay in sight over the menu and the panel alike.
    Text& username = GameObject::Create(FirebaseAuthenticationManager::UsernameTextObject, &canvas).AddComponent<Text>();
    // This text is tied to the manager by the object name the manager itself declares, not by a
    // reference as the version text is.
    username.anchor = {0.12f, 0.95f};
    username.size = {400.0f, 50.0f};
    username.fontSize = 28;
    username.alignment = Text::Alignment::Left;
    Text& version = GameObject::Create("AppVersionText", &canvas).AddComponent<Text>();
    version.anchor = {0.95f, 0.03f};
    version.size = {200.0f, 36.0f};
    version.fontSize = 20;
    version.alignment = Text::Alignment::Right;
    manager.appVersionText = Ref<Text>(version);

    // Below the game's title, which stays in sight; the menu it covers is hidden meanwhile.
    GameObject& panel = GameObject::Create("LoginPanel", &canvas);
    Image& backdrop = GameObject::Create("Backdrop", &panel.transform()).AddComponent<Image>();
    backdrop.color = {0.08f, 0.1f, 0.16f, 0.94f};
    // On a layout 1080 high the backdrop spans about 0.10 to 0.74 of the height, which takes in
    // the title at 0.69 and the lowest button at 0.15.
    backdrop.anchor = {0.5f, 0.42f};
    backdrop.size = {1800.0f, 700.0f};
    backdrop.blocksFingers = true;
    Label(panel.transform(), "LoginTitle", "LOGIN_TITLE", {0.5f, 0.69f}, {900.0f, 60.0f}, 36);
    manager.loginPanel = Ref<GameObject>(panel);

    // The methods, the anonymous one first.
    Transform& area = panel.transform();
    // The rows are 0.13 apart, about 140 units on a layout 1080 high, which leaves some 64 between
    // buttons 76 high.
    Button& anonymous = MethodButton(area, "AnonymousLoginButton", "LOGIN_GUEST", {MethodsColumn, 0.58f});
    Button& facebook = MethodButton(area, "FacebookLoginButton", "LOGIN_FACEBOOK", {MethodsColumn, 0.45f});
    Button& playGames = MethodButton(area, "PlayGamesLoginButton", "LOGIN_PLAYGAMES", {MethodsColumn, 0.32f});
    Button& google = MethodButton(area, "GoogleLoginButton", "LOGIN_GOOGLE", {MethodsColumn, 0.19f});

    manager.mailInputFieldLogin = Field(area, "LoginMailInput", "LOGIN_EMAIL", {LoginColumn, 0.56f});
    manager.passwordInputFieldLogin =
        Field(area, "LoginPasswordInput", "LOGIN_PASSWORD", {LoginColumn, 0.42f}, InputField::ContentType::Password);
    Button& email = MethodButton(area, "EmailLoginButton", "LOGIN_SUBMIT", {LoginColumn, 0.28f});

    manager.mailInputFieldRegister = Field(area, "RegisterMailInput", "LOGIN_EMAIL", {RegisterColumn, 0.56f});
    manager.passwordInputFieldRegister =
        Field(area, "RegisterPasswordInput", "LOGIN_PASSWORD", {RegisterColumn, 0.42f}, InputField::ContentType::Password);
    manager.displayNameInputField = Field(area, "RegisterNameInput", "LOGIN_NAME", {RegisterColumn, 0.28f});
    // Set through the reference stored on the line before, so it has to follow that assignment.
    manager.displayNameInputField->characterLimit = 32;
    Button& registration = MethodButton(area, "RegisterButton", "LOGIN_REGISTER", {RegisterColumn, 0.15f});

    const Ref<Component> target(static_cast<Component&>(manager));
    const Ref<FirebaseAuthenticationManager> self(manager);
    // Wired by a lambda because this operation takes an input field. A guest's name comes from the
    // registration form's name field, which is looked up at the click.
    anonymous.onClick.AddPersistentListener([self] {
        if (self) self->SignInAnonymously(self->displayNameInputField);
    });
    WireClick(facebook, target, "SignInWithFacebook");
    WireClick(playGames, target, "LoginWithGooglePlayServices");
    WireClick(google, target, "LoginWithGoogle");
    WireClick(email, target, "LoginWithEmailAndPassword");
    WireClick(registration, target, "CreateUserWithEmailAndPassword");

    // As authored: the panel in sight, the menu not; a log-in swaps them.
    const Ref<GameObject> panelRef(panel);
    const Ref<GameObject> menuRef(menu);
    // The listener outlives this function, so it keeps Refs and tests each by itself: if one
    // object is gone, the other is still switched.
    manager.doAfterLogin.AddPersistentListener([panelRef, menuRef] {
        if (panelRef) panelRef->SetActive(false);
        if (menuRef) menuRef->SetActive(true);
    });
    // The caller must pass a menu that already exists; it stays hidden until doAfterLogin is
    // raised.
    menu.SetActive(false);
}

} // namespace content
