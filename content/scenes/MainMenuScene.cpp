/*
 * Assembles the main menu: first the service objects, then one canvas that holds the title, the
 * menu and its panels. The menu builder returns the menu object and the buttons for the shop and
 * the inventory, which the later panel builders take, so it has to run before them. The start
 * button is tied to the loading screen at the very end, once both exist.
 */
#include "content/scenes/MainMenuScene.h"

#include "JsonMultiLanguage/MultiLanguageController.h"
#include "JsonMultiLanguage/UiTextMultiLanguage.h"
#include "content/ContentRegistry.h"
#include "content/scenes/SceneSounds.h"
#include "content/ui/ControlWiring.h"
#include "content/ui/InventoryPanel.h"
#include "content/ui/LoadingScreen.h"
#include "content/ui/LoginPanel.h"
#include "content/ui/MainMenuPanel.h"
#include "content/ui/MessagePanel.h"
#include "content/ui/ShopPanel.h"
#include "core/LoadingScreenBarSystem.h"
#include "core/PersistentConfiguration.h"
#include "core/StartButtonManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/SelectionService.h"
#include "engine/ui/Text.h"
#include "online/FirebaseCloudFirestoreManager.h"

namespace content {

void BuildMainMenuScene() {
    using namespace engine;

    GameObject::Create("Configuration").AddComponent<PersistentConfiguration>();
    GameObject::Create("EventSystem").AddComponent<SelectionService>();
    GameObject::Create("MultiLanguageController").AddComponent<MultiLanguageController>();
    // The cloud manager keeps an object of its own: it outlives this scene.
    GameObject::Create("FirebaseCloudFirestoreManager").AddComponent<FirebaseCloudFirestoreManager>();
    // Stands with the other services, outside the canvas.
    BuildClipPlayer();

    GameObject& canvas = GameObject::Create("Canvas");

    GameObject& title = GameObject::Create("Title", &canvas.transform());
    Text& titleText = title.AddComponent<Text>();
    titleText.text = "Gorvo Vigilon";
    titleText.fontSize = 48;
    titleText.anchor = {0.5f, 0.8f};
    titleText.size = {600.0f, 80.0f};

    MainMenu menu = BuildMainMenu(canvas.transform());
    // A child of the menu object rather than of the canvas, so it is hidden and shown together
    // with the menu.
    GameObject& start = GameObject::Create("StartButton", &menu.menu.transform());
    Button& button = start.AddComponent<Button>();
    button.anchor = {0.5f, 0.4f};
    button.size = {240.0f, 70.0f};
    StartButtonManager& manager = start.AddComponent<StartButtonManager>();
    // The click goes to the manager on the same object; the manager's own event, wired at the end,
    // leads on to the loading screen.
    button.onClick.AddPersistentListener(Ref<StartButtonManager>(manager), &StartButtonManager::OnStartClick);

    GameObject& label = GameObject::Create("Label", &start.transform());
    Text& labelText = label.AddComponent<Text>();
    labelText.fontSize = 28;
    // Copied from the button, so moving or resizing it above carries the label along; the button's
    // values must therefore be set first.
    labelText.anchor = button.anchor;
    labelText.size = button.size;
    UiTextMultiLanguage& localized = label.AddComponent<UiTextMultiLanguage>();
    // No wording is written here: the localization component gets the text to fill and the key to
    // look up.
    localized.text = Ref<Text>(labelText);
    localized.textKey = "PLAY";

    // Each panel receives the menu button that belongs to it.
    BuildShopPanel(canvas.transform(), menu.shopButton);
    BuildInventoryPanel(canvas.transform(), menu.inventoryButton);
    // The menu stays hidden until the player has logged in.
    BuildLoginPanel(canvas.transform(), menu.menu);
    BuildMessagePanel(canvas.transform());

    // Starting goes through the loading screen into the city.
    LoadingScreenBarSystem& loader = BuildLoadingScreen(canvas.transform());
    // CityScene is the argument passed with the wired call, so this is the place that decides
    // which scene the start button leads to.
    WireEvent(manager.doOnMobileClick, Ref<Component>(static_cast<Component&>(loader)), "loadingScreen", CityScene);
}

} // namespace content
