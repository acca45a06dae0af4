/*
 * Checks the components that carry translated texts, option labels, pictures and clips from a
 * controller to the widgets they point at. Texts and dropdowns fill their widgets at the first
 * frame, while pictures and clips wait for a refresh. A refresh asked of one component can go on
 * to reach others as well. Tests that need translations write their files before making the
 * controller, which does not read the table again on a refresh.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "JsonMultiLanguage/AudioSourceMultiLanguage.h"
#include "JsonMultiLanguage/MultiLanguageController.h"
#include "JsonMultiLanguage/UIDropdownMultiLanguage.h"
#include "JsonMultiLanguage/UiImageMultiLanguage.h"
#include "JsonMultiLanguage/UiTextMultiLanguage.h"
#include "engine/Log.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/TempAssets.h"

using testing_support::TempAssets;

using engine::GameObject;

namespace {

// QUIT has a row but no Spanish text. That differs from a key with no row at all, and the two show
// different placeholders.
const char* const Table = "Key,English,Spanish\nPLAY,Play,Jugar\nSHOP,Shop,Tienda\nQUIT,Quit,\n";

// Needs a live Engine. The build scope lasts until the function returns, so the language is set
// while it is still open.
MultiLanguageController& MakeController(Languages language) {
    engine::Engine::BuildScope scope;
    auto& controller = GameObject::Create("Localization").AddComponent<MultiLanguageController>();
    controller.SetCurrentLanguage(language);
    return controller;
}

} // namespace

TEST(LocalizedComponents, WithoutAControllerTextsAndDropdownsKeepTheirWidgets) {
    engine::Engine engine;
    GameObject& o = GameObject::Create("Label");
    auto& widget = o.AddComponent<engine::Text>();
    widget.text = "scene text";
    auto& label = o.AddComponent<UiTextMultiLanguage>();
    label.text = widget;
    label.textKey = "PLAY";

    auto& caption = GameObject::Create("Caption").AddComponent<engine::Text>();
    caption.text = "scene caption";
    auto& dropdown = o.AddComponent<engine::Dropdown>();
    dropdown.options = {{"one", nullptr}};
    dropdown.captionText = caption;
    auto& localizedDropdown = o.AddComponent<UIDropdownMultiLanguage>();
    localizedDropdown.dropdown = dropdown;
    localizedDropdown.textKeys = {"PLAY"};

    // Both the first frame and a direct refresh have to cope with there being no controller.
    engine.Frame();
    label.UpdateLanguage();
    localizedDropdown.UpdateLanguage();
    EXPECT_EQ(widget.text, "scene text");
    EXPECT_EQ(dropdown.options[0].text, "one");
    // The caption does not even turn into "one", the label of the only option, so the dropdown is
    // not refreshed either.
    EXPECT_EQ(caption.text, "scene caption");
}

TEST(LocalizedComponents, TextsShowTheirKeyAtTheFirstFrameAndNeedAWidgetAndAKey) {
    TempAssets assets;
    assets.Write("Data.csv", Table);
    engine::Engine engine;
    MakeController(Languages::ES);

    // MISSING has no row and shows NULL, while QUIT has an empty Spanish field and shows
    // ERROR_LOCALIZATION. Without a key or without a widget, nothing is written and the scene text
    // stays.
    const struct {
        const char* key;
        bool withWidget;
        const char* shown;
    } cases[] = {
        {"PLAY", true, "Jugar"},
        {"MISSING", true, "NULL"},
        {"QUIT", true, "ERROR_LOCALIZATION"},
        {"", true, "scene text"},
        {"PLAY", false, "scene text"},
    };
    // The labels are all created first and share one frame, so the widgets are remembered here
    // with the text each should show afterwards.
    std::vector<std::pair<engine::Text*, const char*>> widgets;
    for (const auto& c : cases) {
        GameObject& o = GameObject::Create(std::string("Label ") + c.key);
        auto& widget = o.AddComponent<engine::Text>();
        widget.text = "scene text";
        auto& label = o.AddComponent<UiTextMultiLanguage>();
        // Left unset, the label ignores the Text on its own object: the first frame does not adopt
        // it.
        if (c.withWidget) label.text = widget;
        label.textKey = c.key;
        widgets.emplace_back(&widget, c.shown);
    }
    EXPECT_EQ(widgets[0].first->text, "scene text");  // created after the controller: waits for its first frame
    engine.Frame();
    for (auto [widget, shown] : widgets) EXPECT_EQ(widget->text, shown) << widget->gameObject().name();
}

TEST(LocalizedComponents, SetTextComponentTakesTheWidgetOfItsOwnObjectOnlyWhenNoneIsSet) {
    engine::Engine engine;
    GameObject& o = GameObject::Create("Label");
    auto& own = o.AddComponent<engine::Text>();
    auto& other = GameObject::Create("Other").AddComponent<engine::Text>();
    auto& label = o.AddComponent<UiTextMultiLanguage>();
    label.SetTextComponent();
    EXPECT_EQ(label.text.Get(), &own);
    label.text = other;
    // Called by name, so the method has to stay reachable under exactly this string. The second
    // call must not replace the widget set by hand with the object's own.
    o.SendMessage("SetTextComponent");
    EXPECT_EQ(label.text.Get(), &other);

    GameObject& banner = GameObject::Create("Banner");
    auto& image = banner.AddComponent<engine::Image>();
    auto& localizedImage = banner.AddComponent<UiImageMultiLanguage>();
    GameObject& voice = GameObject::Create("Voice");
    auto& source = voice.AddComponent<engine::AudioSource>();
    auto& localizedAudio = voice.AddComponent<AudioSourceMultiLanguage>();
    // This object has an image and an audio source of its own, but its components are pointed at
    // those of other objects. The first frame must leave those links alone.
    GameObject& wired = GameObject::Create("Wired");
    wired.AddComponent<engine::Image>();
    wired.AddComponent<engine::AudioSource>();
    auto& wiredImage = wired.AddComponent<UiImageMultiLanguage>();
    wiredImage.SetImage(&image);
    auto& wiredAudio = wired.AddComponent<AudioSourceMultiLanguage>();
    wiredAudio.SetAudio(&source);
    engine.Frame();  // pictures and clips take their widgets at their first frame, unless set
    EXPECT_EQ(localizedImage.Image(), &image);
    EXPECT_EQ(localizedAudio.Audio(), &source);
    EXPECT_EQ(wiredImage.Image(), &image);
    EXPECT_EQ(wiredAudio.Audio(), &source);
}

TEST(LocalizedComponents, ADropdownWithThreeOptionsAndTwoKeysRelabelsTwoAndRefreshesItsCaption) {
    TempAssets assets;
    assets.Write("Data.csv", Table);
    engine::Engine engine;
    MakeController(Languages::ES);
    GameObject& o = GameObject::Create("Language");
    auto& caption = GameObject::Create("Caption").AddComponent<engine::Text>();
    auto& dropdown = o.AddComponent<engine::Dropdown>();
    dropdown.options = {{"Play", nullptr}, {"Shop", nullptr}, {"Other", nullptr}};
    dropdown.captionText = caption;
    // Counts change events. Relabelling and refreshing the caption must raise none, because the
    // chosen index stays the same.
    int changes = 0;
    dropdown.onValueChanged.AddListener([&](int) { ++changes; });
    auto& localized = o.AddComponent<UIDropdownMultiLanguage>();
    localized.dropdown = dropdown;
    localized.textKeys = {"PLAY", "SHOP"};

    engine.Frame();
    EXPECT_EQ(dropdown.options[0].text, "Jugar");
    EXPECT_EQ(dropdown.options[1].text, "Tienda");
    EXPECT_EQ(dropdown.options[2].text, "Other");
    // Option 0 is the chosen one, so the caption takes its new label.
    EXPECT_EQ(caption.text, "Jugar");
    EXPECT_EQ(changes, 0);

    // More keys than options: the extra keys are ignored.
    localized.textKeys = {"SHOP", "PLAY", "QUIT", "MISSING"};
    dropdown.SetValueWithoutNotify(2);
    localized.UpdateLanguage();
    EXPECT_EQ(dropdown.options[2].text, "ERROR_LOCALIZATION");
    EXPECT_EQ(caption.text, "ERROR_LOCALIZATION");
}

TEST(LocalizedComponents, APictureKeepsTheScenePictureUntilARefreshAssignsIt) {
    TempAssets assets;
    assets.Write("Data.csv", Table);
    // The picture's name is the key followed by the language's suffix, so PLAY in Spanish is
    // looked up as PLAY_Es.
    assets.WritePicture("Sprites/PLAY_Es.png");
    engine::Engine engine;
    MultiLanguageController& controller = MakeController(Languages::ES);
    int updates = 0;
    controller.OnUpdated.AddListener([&] { ++updates; });

    GameObject& banner = GameObject::Create("Banner");
    auto& image = banner.AddComponent<engine::Image>();
    // Compared by pointer below, so an equal copy put in its place would not pass.
    const auto scenePicture = std::make_shared<const engine::Sprite>(engine::Sprite{"Scene", nullptr});
    image.sprite = scenePicture;
    auto& localized = banner.AddComponent<UiImageMultiLanguage>();
    localized.SetKey("PLAY");
    engine.Frame();
    EXPECT_EQ(image.sprite, scenePicture);

    // The new text, Otra, would show up in LocalizeText if the refresh read the file again. The
    // answer stays Jugar.
    assets.Write("Data.csv", "Key,English,Spanish\nPLAY,Play,Otra\n");
    banner.SendMessage("UpdateLanguage");  // a full refresh, without reading the table again
    ASSERT_TRUE(image.sprite);
    EXPECT_EQ(image.sprite->name, "PLAY_Es");
    EXPECT_EQ(controller.LocalizeText("PLAY"), "Jugar");
    // The listener was added before the first frame, so the frame and the refresh together raise a
    // single update.
    EXPECT_EQ(updates, 1);

    localized.SetKey("");
    image.sprite = scenePicture;
    // This call refreshes pictures through the controller instead of through the component.
    controller.UpdateLanguageSprite();  // no key: left alone
    EXPECT_EQ(image.sprite, scenePicture);
}

TEST(LocalizedComponents, AClipIsAssignedWithoutPlayingAndPlaysOnlyWhenAsked) {
    TempAssets assets;
    assets.Write("Data.csv", Table);
    assets.WriteClip("Sounds/PLAY_En", 2.0f);
    assets.WriteClip("Sounds/SHOP_En", 3.0f);
    engine::Engine engine;
    MultiLanguageController& controller = MakeController(Languages::EN);

    GameObject& voice = GameObject::Create("Voice");
    auto& source = voice.AddComponent<engine::AudioSource>();
    auto& localized = voice.AddComponent<AudioSourceMultiLanguage>();
    localized.SetKey("PLAY");
    GameObject& other = GameObject::Create("Other");
    auto& otherSource = other.AddComponent<engine::AudioSource>();
    auto& otherLocalized = other.AddComponent<AudioSourceMultiLanguage>();
    // Set through the fields here, while the first component gets its key from SetKey and its
    // source from its own object at the first frame.
    otherLocalized.key = "SHOP";
    otherLocalized.audio = otherSource;
    engine.Frame();
    EXPECT_EQ(source.clip, nullptr);  // only refreshes assign clips

    // The message string has to match the method's name as it is spelled in the code.
    voice.SendMessage("UpdateSpesificAudio");
    ASSERT_TRUE(source.clip);
    EXPECT_EQ(source.clip->name, "PLAY_En");
    EXPECT_EQ(otherSource.clip, nullptr);  // this component only
    EXPECT_FALSE(source.isPlaying());

    // Starts here so that only the following refresh is captured.
    engine::LogCapture log;
    // Asked of one component, but it reaches the other too, which now gets SHOP_En. Assigning a
    // clip starts neither source.
    localized.UpdateLanguage();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "task manager : KEYYYY PLAY"));
    ASSERT_TRUE(otherSource.clip);
    EXPECT_EQ(otherSource.clip->name, "SHOP_En");
    EXPECT_FALSE(otherSource.isPlaying());

    // Plays the clip already assigned, on this source alone.
    voice.SendMessage("PlayAudio");
    EXPECT_TRUE(source.isPlaying());
    ASSERT_NE(source.LastPlayedClip(), nullptr);
    EXPECT_EQ(source.LastPlayedClip()->name, "PLAY_En");
    EXPECT_FALSE(otherSource.isPlaying());

    // Without an audio source, or without a key, a component is left alone.
    otherLocalized.audio = nullptr;
    // Emptied so that a clip assigned by mistake would show. The source still sits on the
    // component's own object, but a refresh does not adopt it again.
    otherSource.clip = nullptr;
    localized.SetKey("");
    // Taken before the language switch: with an empty key the English clip has to stay, even
    // though the refresh runs in Spanish.
    const auto kept = source.clip;
    controller.SetCurrentLanguage(Languages::ES);
    controller.UpdateLanguageAudio();
    EXPECT_EQ(otherSource.clip, nullptr);
    EXPECT_EQ(source.clip, kept);
}
