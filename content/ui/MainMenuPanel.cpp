/*
 * Builds the main menu and the IntroUIManager behind it, then returns the menu object with its
 * shop and inventory buttons. The manager gets references to the score text and the reward badges,
 * and the social buttons call its operations by name. The shop and inventory buttons are not wired
 * here, so the caller can pass them on as openers of their panels.
 */
#include "content/ui/MainMenuPanel.h"

#include <array>
#include <string>

#include "content/templates/PlayerTemplates.h"
#include "content/ui/ControlWiring.h"
#include "content/ui/WidgetBuilders.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/IntroGorvoSwitcher.h"
#include "ui/IntroUIManager.h"

namespace content {

using namespace engine;

namespace {

// The caption is shown as written, without a text key, and the operation is a method name looked
// up on the IntroUIManager at the click.
struct SocialLink {
    const char* name;
    const char* caption;
    const char* operation;
    float x;
};
constexpr std::array<SocialLink, 3> SocialLinks = {{
    {"FacebookButton", "Facebook", "OpenFacebook", 0.74f},
    {"InstagramButton", "Instagram", "OpenInstagram", 0.84f},
    {"YoutubeButton", "YouTube", "OpenYoutube", 0.94f},
}};
constexpr float SocialRow = 0.08f;
constexpr Vector2 SocialSize = {170.0f, 70.0f};

// The looks lie on the same spot, so the switcher should turn on one at a time. Its list follows
// the order of GorvoForms.
void BuildVariants(Transform& menu) {
    GameObject& group = GameObject::Create("GorvoVariants", &menu);
    IntroGorvoSwitcher& switcher = group.AddComponent<IntroGorvoSwitcher>();
    // The character's looks: one per form, coloured as the city draws it.
    for (const GorvoForm& form : GorvoForms) {
        Image& look = Panel(group.transform(), (std::string("Gorvo") + form.name).c_str(), {0.16f, 0.45f},
                            {260.0f, 380.0f}, form.color);
        Label(look.transform(), "Name", {0.16f, 0.45f}, {240.0f, 50.0f}, 30).text = "Gorvo";
        look.gameObject().SetActive(false);
        switcher.gorvoList.emplace_back(look.gameObject());
    }
}

} // namespace

MainMenu BuildMainMenu(Transform& canvas) {
    // Has no parent, so hiding the menu during the log-in leaves it running.
    IntroUIManager& intro = GameObject::Create("IntroUIManager").AddComponent<IntroUIManager>();
    const Ref<Component> target(static_cast<Component&>(intro));

    GameObject& menu = GameObject::Create("MainMenu", &canvas);
    Transform& root = menu.transform();
    BuildVariants(root);

    LocalizedLabel(root, "BestScoreCaption", "BEST_SCORE", {0.5f, 0.64f}, {400.0f, 50.0f}, 30);
    Text& best = Label(root, "HighScoreText", {0.5f, 0.58f}, {400.0f, 60.0f}, 44);
    best.text = "0";
    intro.highScoreText = Ref<Text>(best);

    Button& shop = CaptionedButton(root, "ShopButton", "SHOP", {0.42f, 0.27f}, {220.0f, 70.0f});
    Button& inventory = CaptionedButton(root, "InventoryButton", "INVENTORY", {0.58f, 0.27f}, {220.0f, 70.0f});

    // Badges are stored in the order of SocialLinks, so badge 0 belongs to the first link.
    for (const SocialLink& link : SocialLinks) {
        Button& button = GameObject::Create(link.name, &root).AddComponent<Button>();
        button.anchor = {link.x, SocialRow};
        button.size = SocialSize;
        Label(button.transform(), "Label", button.anchor, button.size, 26).text = link.caption;
        WireClick(button, target, link.operation);
        // The reward badge in the link's top right corner.
        const Vector2 corner = {link.x + 0.035f, SocialRow + 0.04f};
        // On a 1920 by 1080 layout the corner lies 67 right of and 43 above the button's centre,
        // so the badge straddles the top edge, 35 above that centre.
        Image& badge = Panel(button.transform(), "Badge", corner, {76.0f, 36.0f}, {0.85f, 0.1f, 0.1f, 1.0f});
        Label(badge.transform(), "BadgeText", corner, {76.0f, 36.0f}, 22).text = "+500";
        intro.socialMediaNotificationObjects.emplace_back(badge.gameObject());
    }
    return {menu, shop, inventory};
}

} // namespace content
