/*
 * Exercises the localization controller and the localized components it feeds, against a temporary
 * asset folder that holds the table, the pictures and the clips. A test writes its files first,
 * then starts the engine and builds the controller inside a build scope; the controller registers
 * itself and reads the table when that scope closes. From then on a change of language takes three
 * calls in order: set the language, read the file, refresh the components. The checks read the
 * widgets' own text, sprite and clip, so they cover the path from a table row or asset file to
 * what is shown.
 */
#include <gtest/gtest.h>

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

// The first column is the key and the others hold one language each. WELCOME carries a placeholder
// for the tag tests, and QUIT has an empty Spanish cell, which lookups must tell apart from a key
// that is absent.
const char* const Table =
    "Key,English,Spanish\n"
    "WELCOME,Welcome {name},Bienvenido {name}\n"
    "PLAY,Play,Jugar\n"
    "SHOP,Shop,Tienda\n"
    "QUIT,Quit,\n";

// The build scope holds back the controller's creation until this function returns, so the
// language set here is already in place when the first table read picks its column. Without the
// scope that read could run before SetCurrentLanguage.
MultiLanguageController& MakeController(Languages language, const std::string& name = "Localization") {
    engine::Engine::BuildScope scope;
    auto& controller = GameObject::Create(name).AddComponent<MultiLanguageController>();
    controller.SetCurrentLanguage(language);
    return controller;
}

// Builds a label whose widget and key are both assigned before the scope closes, so the localized
// text never starts half wired. The shown text is a marker: while a test still sees "scene text",
// no refresh has reached the label.
UiTextMultiLanguage& MakeText(const std::string& key, const std::string& shown = "scene text") {
    engine::Engine::BuildScope scope;
    GameObject& o = GameObject::Create("Label " + key);
    auto& widget = o.AddComponent<engine::Text>();
    widget.text = shown;
    auto& localized = o.AddComponent<UiTextMultiLanguage>();
    localized.text = widget;
    localized.textKey = key;
    return localized;
}

} // namespace

// The label exists before the controller does, so the refresh at creation has something to find.
// No frame is run, which pins the refresh to the closing of the scope.
TEST(MultiLanguageController, CreationRegistersReadsTheSceneLanguageAndRefreshes) {
    TempAssets assets;
    assets.Write("Data.csv", Table);
    engine::Engine engine;
    UiTextMultiLanguage& label = MakeText("PLAY");
    int updates = 0;
    {
        engine::Engine::BuildScope scope;
        auto& controller = GameObject::Create("Localization").AddComponent<MultiLanguageController>();
        controller.SetCurrentLanguage(Languages::ES);
        // The listener must be added inside the scope: the one refresh counted below happens as
        // the scope closes, and a later listener would miss it.
        controller.OnUpdated.AddListener([&] { ++updates; });
        EXPECT_EQ(MultiLanguageController::Instance(), nullptr);  // not before its creation
    }
    MultiLanguageController* controller = MultiLanguageController::Instance();
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(controller->CurrentLanguage(), Languages::ES);
    EXPECT_EQ(label.text->text, "Jugar");  // refreshed at creation, before any frame
    EXPECT_EQ(updates, 1);
    // LocalizeKey gives the raw cell, with its placeholder left in place. The next line shows that
    // a LocalizationKeys value finds the same row as its name.
    EXPECT_EQ(controller->LocalizeKey("WELCOME"), "Bienvenido {name}");
    EXPECT_EQ(controller->LocalizeText(LocalizationKeys::SHOP), "Tienda");
}

// Two kinds of miss are kept apart. A key that exists with an empty cell gives
// "ERROR_LOCALIZATION" and no warning, while an absent key gives "NULL" and a warning. LocalizeKey
// shows the same difference as an empty string against nullopt.
TEST(MultiLanguageController, LookupsOfAbsentKeysAndEmptyCells) {
    TempAssets assets;
    assets.Write("Data.csv", Table);
    engine::Engine engine;
    MultiLanguageController& controller = MakeController(Languages::ES);
    controller.tags = {{"{name}", "Gorvo"}};

    engine::LogCapture log;
    EXPECT_EQ(controller.LocalizeText("WELCOME"), "Bienvenido Gorvo");
    EXPECT_EQ(controller.LocalizeText("QUIT"), "ERROR_LOCALIZATION");
    EXPECT_EQ(controller.LocalizeKey("QUIT"), "");
    EXPECT_FALSE(log.Contains("FormatText Null"));

    EXPECT_EQ(controller.LocalizeText("MISSING"), "NULL");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "FormatText Null"));
    EXPECT_EQ(controller.LocalizeKey("MISSING"), std::nullopt);
    EXPECT_EQ(controller.LocalizeText(LocalizationKeys::RANKING), "NULL");  // not in this table
    EXPECT_EQ(controller.FormatText(std::nullopt), "NULL");
    // The three warnings come from "MISSING", RANKING and the direct FormatText call.
    // LocalizeKey("MISSING") adds none, so the warning belongs to formatting and not to the
    // lookup.
    EXPECT_EQ(log.CountOf("FormatText Null"), 3);
}

// FormatText needs no table, only the tag list, so no asset is written here.
TEST(MultiLanguageController, TagsResolveEscapesAndApplyInListOrder) {
    engine::Engine engine;
    MultiLanguageController& controller = MakeController(Languages::EN);
    using namespace std::string_view_literals;
    // The inputs are raw strings, so the controller receives the backslashes as characters and has
    // to resolve them itself. The expected side is a string_view because one result, "A\0",
    // contains a zero byte that a plain C string comparison would cut off. Octal 101 is 65, the
    // letter A. The pair d83d and de00 joins into the single code point 1F600, four bytes in
    // UTF-8. An escape with bad or too few digits just loses its backslash, and a lone backslash
    // at the end stays.
    const struct {
        const char* value;
        std::string_view expected;
    } escapes[] = {
        {R"(a\nb)", "a\nb"sv},
        {R"(\r\t)", "\r\t"sv},
        {R"(back\\slash)", "back\\slash"sv},
        {R"(\u00e9t\u00E9)", "\xC3\xA9t\xC3\xA9"sv},
        {R"(\x41\x7a)", "Az"sv},
        {R"(\ud83d\ude00)", "\xF0\x9F\x98\x80"sv},
        {R"(\101\0)", "A\0"sv},
        {R"(\cA\e\a\f\v)", "\x01\x1B\a\f\v"sv},
        {R"(\q\,\{)", "q,{"sv},
        {R"(\xZZ\u12)", "xZZu12"sv},
        {R"(end\)", "end\\"sv},
    };
    for (auto [value, expected] : escapes) {
        controller.tags = {{"<t>", value}};
        // The brackets mark both ends of the replacement, so a lost or extra character at either
        // edge shows up.
        EXPECT_EQ(controller.FormatText("[<t>]"), "[" + std::string(expected) + "]") << value;
    }

    // A tag inserting the next tag's placeholder: the next one replaces it too; not the reverse.
    controller.tags = {{"{a}", "x{b}y"}, {"{b}", "B"}};
    // The first tag turns the text into "x{b}y-x{b}y-{b}-{A}", and the second then fills all three
    // {b}. {A} stays because placeholders match by exact case.
    EXPECT_EQ(controller.FormatText("{a}-{a}-{b}-{A}"), "xBy-xBy-B-{A}");
    controller.tags = {{"{b}", "B"}, {"{a}", "x{b}y"}};
    // With the list reversed, {b} is handled while the text is still "{a}-{b}", giving "{a}-B".
    // The {b} that {a} brings in afterwards comes too late to be replaced.
    EXPECT_EQ(controller.FormatText("{a}-{b}"), "x{b}y-B");
    // A replacement holding its own placeholder is not replaced again; an empty placeholder matches nowhere.
    controller.tags = {{"{a}", "{a}{a}"}, {"", "!"}};
    EXPECT_EQ(controller.FormatText("{a}."), "{a}{a}.");
}

// One good English read comes first, so each failure has a table to preserve. A failed read must
// leave that table whole: "Play" has to survive even after the language has been set to Spanish.
TEST(MultiLanguageController, AFailedReadKeepsThePreviousTableAndTheSetLanguage) {
    TempAssets assets;
    assets.Write("Data.csv", Table);
    engine::Engine engine;
    MultiLanguageController& controller = MakeController(Languages::EN);
    ASSERT_EQ(controller.LocalizeText("PLAY"), "Play");

    // Each row differs from a good read in one respect. The first three spoil the table itself,
    // while the last keeps a good table and asks for a column it does not have.
    const struct {
        const char* name;
        std::string table;
        Languages language;
    } cases[] = {
        {"duplicate key", std::string(Table) + "PLAY,Again,Otra\n", Languages::ES},
        {"short line", "Key,English,Spanish\nPLAY,Play\n", Languages::ES},
        {"empty line", "Key,English,Spanish\n\nPLAY,Play,Jugar\n", Languages::ES},
        {"NONE reads a missing third column", Table, Languages::NONE},
    };
    for (const auto& c : cases) {
        assets.Write("Data.csv", c.table);
        // Setting the language does not reload anything by itself. The loaded words stay English
        // until a read succeeds, which is why CurrentLanguage and the looked-up text can disagree
        // below.
        controller.SetCurrentLanguage(c.language);
        // A capture for each row, opened just before the read, so an error logged for an earlier
        // row cannot satisfy this one.
        engine::LogCapture log;
        EXPECT_FALSE(controller.ReadFile()) << c.name;
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Data")) << c.name;
        EXPECT_EQ(controller.CurrentLanguage(), c.language) << c.name;
        EXPECT_EQ(controller.LocalizeText("PLAY"), "Play") << c.name;
    }
    // A file that is gone counts as a failed read like a malformed one: ReadFile returns false and
    // the old table stays.
    assets.Remove("Data.csv");
    EXPECT_FALSE(controller.ReadFile());
    EXPECT_EQ(controller.LocalizeText("PLAY"), "Play");
}

// Registration does not depend on the read, but the refresh and OnUpdated do. The label therefore
// keeps its scene text instead of being overwritten by failed lookups.
TEST(MultiLanguageController, AFailedFirstReadRegistersButRefreshesNothing) {
    TempAssets assets;
    assets.Write("Data.csv", "Key,English,Spanish\nPLAY,Play\n");
    engine::Engine engine;
    UiTextMultiLanguage& label = MakeText("PLAY");
    int updates = 0;
    // Opened before the scope, because the read and its error happen when the scope closes.
    engine::LogCapture log;
    {
        engine::Engine::BuildScope scope;
        auto& controller = GameObject::Create("Localization").AddComponent<MultiLanguageController>();
        controller.SetCurrentLanguage(Languages::ES);
        controller.OnUpdated.AddListener([&] { ++updates; });
    }
    ASSERT_NE(MultiLanguageController::Instance(), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Data"));
    EXPECT_EQ(label.text->text, "scene text");
    EXPECT_EQ(updates, 0);
    engine.Frame();  // the label's own first frame now finds no table: every lookup misses
    EXPECT_EQ(label.text->text, "NULL");
}

// The first controller to register stays the instance. A second one loads no table, refreshes
// nothing and raises no update, yet it is not removed. Once the registered one is destroyed the
// place is free, and the next controller built takes it.
TEST(MultiLanguageController, ASecondControllerChangesNothingAndTheNextSceneRegistersAgain) {
    TempAssets assets;
    assets.Write("Data.csv", Table);
    engine::Engine engine;
    MultiLanguageController& first = MakeController(Languages::EN, "First");
    UiTextMultiLanguage& label = MakeText("PLAY");
    engine.Frame();
    ASSERT_EQ(label.text->text, "Play");

    int secondUpdates = 0;
    MultiLanguageController* second = nullptr;
    {
        engine::Engine::BuildScope scope;
        second = &GameObject::Create("Second").AddComponent<MultiLanguageController>();
        second->SetCurrentLanguage(Languages::ES);
        second->OnUpdated.AddListener([&] { ++secondUpdates; });
    }
    engine.Frame();
    EXPECT_EQ(MultiLanguageController::Instance(), &first);
    EXPECT_EQ(label.text->text, "Play");
    EXPECT_EQ(secondUpdates, 0);
    EXPECT_EQ(second->LocalizeKey("PLAY"), std::nullopt);  // it loaded nothing
    EXPECT_EQ(engine.FindObject("Second")->GetComponent<MultiLanguageController>(), second);  // and stays

    // Both controllers are destroyed, and a frame is run before Instance is checked for null.
    engine::Destroy(first.gameObject());
    engine::Destroy(second->gameObject());
    engine.Frame();
    EXPECT_EQ(MultiLanguageController::Instance(), nullptr);
    MultiLanguageController& next = MakeController(Languages::ES, "Next");
    EXPECT_EQ(MultiLanguageController::Instance(), &next);
    // The label outlived the first controller and is refreshed by the new one as it is created,
    // with no frame in between.
    EXPECT_EQ(label.text->text, "Jugar");
}

// Covers the four localized components in one scene: text, dropdown, image and audio. The asset
// set is deliberately uneven, so that one pass shows both the picture of the chosen language and
// the fallback.
TEST(MultiLanguageController, ALanguageSwitchRefreshesEveryLocalizedComponent) {
    TempAssets assets;
    assets.Write("Data.csv", Table);
    assets.WritePicture("Sprites/WELCOME_Es.png");
    assets.WritePicture("Sprites/404Image.png");
    // Each clip has a length of its own, so the length check below can tell which file was really
    // loaded.
    assets.WriteClip("Sounds/WELCOME_En", 2.0f);
    assets.WriteClip("Sounds/WELCOME_Es", 3.0f);
    assets.WriteClip("Sounds/404Audio", 1.0f);
    engine::Engine engine;

    MultiLanguageController& controller = MakeController(Languages::EN);
    int updates = 0;
    // Added after the controller was created, so the refresh at creation is not counted.
    controller.OnUpdated.AddListener([&] { ++updates; });
    UiTextMultiLanguage& shown = MakeText("PLAY");
    UiTextMultiLanguage& hidden = MakeText("SHOP");
    // Switched off before its first frame, so its text can only come from the controller's
    // refresh.
    hidden.gameObject().SetActive(false);

    GameObject& menu = GameObject::Create("Menu");
    auto& caption = GameObject::Create("Caption").AddComponent<engine::Text>();
    auto& dropdown = menu.AddComponent<engine::Dropdown>();
    // Three options against two keys: options and keys are paired by position, and the third
    // option has no partner.
    dropdown.options = {{"o1", nullptr}, {"o2", nullptr}, {"Extra", nullptr}};
    dropdown.captionText = caption;
    // Index 1 selects the option keyed SHOP, so the caption must follow that option through both
    // languages, "Shop" and then "Tienda".
    dropdown.SetValueWithoutNotify(1);
    auto& localizedDropdown = menu.AddComponent<UIDropdownMultiLanguage>();
    localizedDropdown.dropdown = dropdown;
    localizedDropdown.textKeys = {"PLAY", "SHOP"};

    GameObject& banner = GameObject::Create("Banner");
    auto& bannerImage = banner.AddComponent<engine::Image>();
    auto& bannerLocalized = banner.AddComponent<UiImageMultiLanguage>();
    bannerLocalized.key = "WELCOME";
    GameObject& poster = GameObject::Create("Poster");
    auto& posterImage = poster.AddComponent<engine::Image>();
    poster.AddComponent<UiImageMultiLanguage>().key = "NOPICTURE";

    GameObject& voice = GameObject::Create("Voice");
    auto& source = voice.AddComponent<engine::AudioSource>();
    voice.AddComponent<AudioSourceMultiLanguage>().key = "WELCOME";
    engine.Frame();  // first frames: texts and dropdown localize, image and clip take their widgets
    controller.UpdateAllLanguageComponents();

    EXPECT_EQ(shown.text->text, "Play");
    EXPECT_EQ(dropdown.options[0].text, "Play");
    EXPECT_EQ(caption.text, "Shop");
    ASSERT_TRUE(bannerImage.sprite);
    EXPECT_EQ(bannerImage.sprite->name, "404Image");  // no English picture
    ASSERT_TRUE(source.clip);
    EXPECT_EQ(source.clip->name, "WELCOME_En");
    EXPECT_FLOAT_EQ(source.clip->length, 2.0f);
    EXPECT_FALSE(source.isPlaying());

    // The refresh after the first frame has already raised OnUpdated, so the count restarts to
    // measure the switch alone.
    updates = 0;
    // The order matters: the read picks its column by the language just set, and the refresh shows
    // what the read loaded. Refreshing before the read would show the English words again.
    controller.SetCurrentLanguage(Languages::ES);
    ASSERT_TRUE(controller.ReadFile());
    controller.UpdateAllLanguageComponents();

    EXPECT_EQ(shown.text->text, "Jugar");
    EXPECT_EQ(hidden.text->text, "Tienda");  // inactive ones too
    EXPECT_EQ(dropdown.options[0].text, "Jugar");
    EXPECT_EQ(dropdown.options[1].text, "Tienda");
    EXPECT_EQ(dropdown.options[2].text, "Extra");  // no key: keeps its caption
    EXPECT_EQ(caption.text, "Tienda");
    ASSERT_TRUE(bannerImage.sprite);
    EXPECT_EQ(bannerImage.sprite->name, "WELCOME_Es");
    EXPECT_EQ(bannerImage.sprite->texture->width(), 1);
    ASSERT_TRUE(posterImage.sprite);
    EXPECT_EQ(posterImage.sprite->name, "404Image");
    ASSERT_TRUE(source.clip);
    EXPECT_EQ(source.clip->name, "WELCOME_Es");
    // Swapping the clip does not start playback.
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(updates, 1);
}

// An asset name is the key plus the language suffix, so WELCOME in Spanish is looked up as
// WELCOME_Es. If that cannot be loaded the 404 asset is used, and if that is absent too the result
// is null. Assets are written here after the controller exists, and an earlier miss does not
// prevent a later find.
TEST(MultiLanguageController, PicturesAndClipsFallBackAndEachPictureIsNew) {
    TempAssets assets;
    assets.Write("Data.csv", Table);
    engine::Engine engine;
    MultiLanguageController& controller = MakeController(Languages::NONE);  // its read fails; lookups still work
    const struct {
        Languages language;
        const char* suffix;
    } suffixes[] = {{Languages::EN, "_En"}, {Languages::ES, "_Es"}, {Languages::NONE, ""}};
    for (auto [language, suffix] : suffixes) {
        controller.SetCurrentLanguage(language);
        EXPECT_EQ(controller.ReturnStringLanguage(), suffix);
    }

    controller.SetCurrentLanguage(Languages::ES);
    EXPECT_EQ(controller.LocalizeImage("WELCOME"), nullptr);  // nothing to fall back on
    EXPECT_EQ(controller.LocalizeSound("WELCOME"), nullptr);
    assets.WritePicture("Sprites/404Image.png");
    assets.WriteClip("Sounds/404Audio", 1.0f);
    assets.Write("Sounds/WELCOME_Es.clip.json", "{\"length\": \"long\"}");  // not a clip
    const auto a = controller.LocalizeImage("WELCOME");
    const auto b = controller.LocalizeImage("WELCOME");
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->name, "404Image");
    // Two calls give two separate sprites even for the same picture, so callers must not compare
    // sprites by pointer.
    EXPECT_NE(a, b);
    ASSERT_TRUE(controller.GetAudioClip("WELCOME"));
    EXPECT_EQ(controller.GetAudioClip("WELCOME")->name, "404Audio");
    EXPECT_EQ(controller.LocalizeSound("../WELCOME")->name, "404Audio");

    controller.SetCurrentLanguage(Languages::NONE);
    // NONE has an empty suffix, so the bare key is the file name and this clip is found where the
    // fallback was used before.
    assets.WriteClip("Sounds/WELCOME", 4.0f);
    EXPECT_EQ(controller.LocalizeSound("WELCOME")->name, "WELCOME");
}

// The added component is wired to the text widget on its own object and has an empty key. Widgets
// on inactive objects are included, which is why one of the two is hidden.
TEST(MultiLanguageController, SetComponentIntoTextsGivesEveryTextWidgetALocalizedText) {
    engine::Engine engine;
    MultiLanguageController& controller = MakeController(Languages::EN);
    auto& title = GameObject::Create("Title").AddComponent<engine::Text>();
    GameObject& hiddenObject = GameObject::Create("Hidden");
    auto& hidden = hiddenObject.AddComponent<engine::Text>();
    hiddenObject.SetActive(false);
    title.text = "Title";

    controller.SetComponentIntoTexts();
    for (engine::Text* widget : {&title, &hidden}) {
        auto* localized = widget->gameObject().GetComponent<UiTextMultiLanguage>();
        ASSERT_NE(localized, nullptr) << widget->gameObject().name();
        EXPECT_EQ(localized->text.Get(), widget);
        EXPECT_TRUE(localized->textKey.empty());
    }
    engine.Frame();
    EXPECT_EQ(title.text, "Title");  // no key yet: nothing to show
}
