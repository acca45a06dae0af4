/*
 * Plays the main menu scene through button taps and stepped frames, then checks the social
 * buttons, best score, shop and inventory. A typical test writes a player document to the scratch
 * cloud, loads the scene and signs in, taps controls, and steps frames so that writes and change
 * notices can arrive. Results are read from the widgets, the stored document, the preferences, the
 * static game variables and the captured log. The fixture resets the process-wide state around
 * each test. Preferences and documents that the menu reads at its start must be in place before
 * the scene is loaded.
 */
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "JsonMultiLanguage/MultiLanguageController.h"
#include "content/ContentRegistry.h"
#include "core/GameController.h"
#include "core/GlobalVariables.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/rendering/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/SelectionService.h"
#include "engine/ui/Text.h"
#include "online/FirebaseCloudFirestoreManager.h"
#include "online/FirestoreUserData.h"
#include "platform/Settings.h"
#include "shop/InventoryManager.h"
#include "shop/ShopItem.h"
#include "shop/ShopItemInventory.h"
#include "shop/ShopManager.h"
#include "support/CityVisit.h"
#include "support/CloudTestbed.h"
#include "support/RecordingBrowser.h"
#include "ui/IntroGorvoSwitcher.h"
#include "ui/IntroUIManager.h"
#include "ui/GameUIManager.h"
#include "ui/UIMessagesManager.h"

using namespace engine;

using testing_support::StepUntil;
using testing_support::Tap;

namespace {

// The fixture puts these addresses in the settings and the social test expects the browser to
// receive them, so both sides share one definition.
constexpr const char* FacebookPage = "https://www.facebook.com/gorvo.vigilon";
constexpr const char* InstagramPage = "https://www.instagram.com/gorvo.vigilon";
constexpr const char* YoutubePage = "https://www.youtube.com/@gorvo.vigilon";

// A set, so a comparison with the names collected from the cards ignores their order but fails on
// a missing or unknown counter.
std::set<std::string> SixCounters() {
    return {FirestoreUserData::InventoryNames.begin(), FirestoreUserData::InventoryNames.end()};
}

// Scene 0 as a signed-in player meets it: the real scene, the player's document in a scratch
// documents.sqlite, the social pages' addresses as settings and a browser that records.
class MainMenuPanels : public ::testing::Test {
protected:
    // Declared first, so it is capturing before the engine is built and still exists while the
    // engine is destroyed.
    LogCapture log;
    Engine engine;
    // Built from the engine, so it has to be declared after it; members are destroyed in reverse
    // order, which removes this one first.
    testing_support::CloudTestbed cloud{engine};
    testing_support::InstalledRecordingBrowser browser;

    // Variables, preferences, settings and the sleep timeout are static and outlive a test, so
    // each test starts by setting them again. The fixture's members already exist at this point,
    // but no scene has been loaded by the fixture yet.
    void SetUp() override {
        content::RegisterContent();
        GlobalVariables::RestarVariables();
        GlobalVariables::Username = "Gorvo Tester";
        Prefs::DeleteAll();
        platform::Settings settings;
        settings.facebookPageUrl = FacebookPage;
        settings.instagramPageUrl = InstagramPage;
        settings.youtubeChannelUrl = YoutubePage;
        platform::Settings::SetCurrent(settings);
        // Gives the timeout a value other than the one the screen test expects, so a NeverSleep
        // seen there was set after this point.
        Screen::SetSleepTimeout(Screen::SystemSetting);
    }
    // GoogleTest runs this even when the test body stopped at a fatal failure, so the static state
    // is reset then too. The last check makes a test fail on any recorded database error, even if
    // its own expectations held.
    void TearDown() override {
        platform::Settings::SetCurrent({});
        Prefs::DeleteAll();
        GlobalVariables::RestarVariables();
        GlobalVariables::Username.clear();
        EXPECT_EQ(cloud.databaseErrors, std::vector<std::string>{});
    }

    // A failed assertion leaves just this helper: the test is marked as failed, but the caller
    // goes on. The same holds for the other void helpers here, which is why tests wrap many of
    // them in ASSERT_NO_FATAL_FAILURE.
    void Store(const FirestoreUserData& data) { ASSERT_TRUE(cloud.Database().Set(cloud.UserPath(), nlohmann::ordered_json(data))); }
    // Returns a value, so it can't use a fatal assertion. A missing document is recorded as a
    // failure and a default record is returned, which keeps the caller from dereferencing an empty
    // optional.
    FirestoreUserData Stored() const {
        auto document = cloud.Document();
        EXPECT_TRUE(document.has_value());
        return document ? document->get<FirestoreUserData>() : FirestoreUserData{};
    }
    // The fields not set here keep their defaults. Tests compare a whole stored record with
    // Player(n) to show that neither the coins nor an inventory counter moved.
    static FirestoreUserData Player(int money) {
        FirestoreUserData data;
        data.DisplayName = "Gorvo Tester";
        data.GorvoLevel = 1;
        data.Money = money;
        return data;
    }
    // The menu after the player signed in from its log-in panel.
    void LoadMenu() {
        // Some tests call this several times to start the menu again with other preferences or
        // documents. Look managers and cards up again after each call instead of keeping
        // references from the scene before.
        engine.LoadScene(content::MainMenuScene);
        engine.RunFrames(3);
        EXPECT_TRUE(testing_support::LogInFromMenu(engine));
    }
    // Returns a marker instead of dereferencing null, so a failed comparison names what was
    // missing: for an absent ShopCoins it reads "<no text ShopCoins>".
    static std::string TextOf(const char* name) {
        GameObject* object = GameObject::Find(name);
        Text* text = object ? object->GetComponent<Text>() : nullptr;
        return text ? text->text : "<no text " + std::string(name) + ">";
    }
    // Dereferences the instance unchecked, so call it, and the message helpers built on it, once a
    // scene that has the manager is loaded.
    static UIMessagesManager& Messages() { return *UIMessagesManager::Instance(); }
    // Not the negation of MessageHidden: in any other animator state both return false. Code that
    // needs the panel fully in or out therefore steps frames until the matching one is true.
    bool MessageShown() const { return Messages().animator->CurrentStateName() == "Shown"; }
    bool MessageHidden() const { return Messages().animator->CurrentStateName() == "Hidden"; }
    // Closes a shown message and waits until it is out.
    void CloseMessage() {
        ASSERT_TRUE(Tap("CloseButton"));
        ASSERT_TRUE(StepUntil(engine, [&] { return MessageHidden(); }));
    }
    ShopManager& Shop() const { return *engine.FindAll<ShopManager>(true).at(0); }
    InventoryManager& Inventory() const { return *engine.FindAll<InventoryManager>(true).at(0); }
    IntroUIManager& Intro() const { return *engine.FindAll<IntroUIManager>(true).at(0); }
    // The menu over the player's document, with one of its panels opened by its button.
    void OpenPanel(const FirestoreUserData& player, const char* button) {
        // The document goes in before the menu loads, so the player's coins and units are there
        // from sign-in on. The frames after the tap give the panel time to fill its texts and
        // cards.
        Store(player);
        LoadMenu();
        ASSERT_TRUE(Tap(button));
        engine.RunFrames(3);
    }
    void OpenShop(int money) { OpenPanel(Player(money), "ShopButton"); }
    void OpenInventory(const FirestoreUserData& player) { OpenPanel(player, "InventoryButton"); }
    // A buy button, up to its confirmation.
    void AskToBuy(const std::string& statName) {
        // The button's name is derived from the counter: Inv_MoreLife is bought with
        // ShopBuy_Inv_MoreLife.
        ASSERT_TRUE(Tap(("ShopBuy_" + statName).c_str())) << statName;
        ASSERT_TRUE(StepUntil(engine, [&] { return MessageShown(); }));
    }
    // A buy button and the yes of its confirmation.
    void Buy(const std::string& statName) {
        // Stops here when the confirmation never appeared; otherwise the tap on the yes button
        // would fail as well and hide the first cause.
        ASSERT_NO_FATAL_FAILURE(AskToBuy(statName));
        ASSERT_TRUE(Tap("YesButton"));
        // Lets the purchase reach the document and the resulting change come back to the coin
        // text. It does not wait for the message panel to finish closing.
        engine.RunFrames(3);
    }
    ShopItemInventory& Card(std::string_view statName) const {
        for (const Ref<ShopItemInventory>& card : Inventory().shopItemsInventory) {
            if (card && card->statName == statName) return *card;
        }
        // The function returns a reference and so has no null to give back. GoogleTest reports the
        // exception as a failure of the running test, with the missing counter's name.
        throw std::runtime_error("no inventory card for " + std::string(statName));
    }
};

// ---- The menu ----

TEST_F(MainMenuPanels, TheFirstThreeSocialPressesPayFiveHundredCoinsAndTheFourthOnlyOpensThePage) {
    Store(Player(100));
    LoadMenu();
    struct Press {
        const char* button;
        const char* page;
        // The balance expected after the press, not the reward: from 100 coins three payments of
        // 500 give 600, 1100 and 1600, and the fourth press leaves 1600.
        int coins;
        bool pays;
    };
    const Press presses[] = {
        {"FacebookButton", FacebookPage, 600, true},
        {"InstagramButton", InstagramPage, 1100, true},
        {"YoutubeButton", YoutubePage, 1600, true},
        {"FacebookButton", FacebookPage, 1600, false},
    };
    // Grows by one address per press, so each comparison covers the whole history in order. After
    // the fourth press the Facebook page is in it twice.
    std::vector<std::string> pages;
    int count = 0;
    for (const Press& press : presses) {
        ASSERT_TRUE(Tap(press.button)) << press.button;
        engine.RunFrames(30);
        pages.push_back(press.page);
        // The counter is raised in the next expectation, hence the + 1 in this message and its
        // absence in the later ones.
        EXPECT_EQ(browser.Opened(), pages) << "press " << count + 1;
        EXPECT_EQ(Prefs::GetInt("SocialButton"), ++count);
        EXPECT_EQ(Stored().Money, press.coins) << "press " << count;
        // The third round closed its message and waited until it was out, so on the fourth press a
        // shown message could only be a new one.
        EXPECT_EQ(MessageShown(), press.pays) << "press " << count;
        if (press.pays) {
            EXPECT_EQ(Messages().messageText->text, "You win 500 Coins!");
            ASSERT_NO_FATAL_FAILURE(CloseMessage());
        }
    }
}

// An address that is no web page never reaches the browser; the press still counts and pays.
TEST_F(MainMenuPanels, APageAddressThatIsNoWebPageIsNotOpenedAndNamesItsSetting) {
    // A fresh object with a single address set replaces the fixture's settings, which leaves the
    // Instagram address at its default.
    platform::Settings settings;
    settings.facebookPageUrl = "file:///etc/passwd";
    platform::Settings::SetCurrent(settings);
    Store(Player(0));
    LoadMenu();
    ASSERT_TRUE(Tap("FacebookButton"));
    ASSERT_TRUE(Tap("InstagramButton"));  // not configured
    engine.RunFrames(3);
    EXPECT_TRUE(browser.Opened().empty());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "facebookPageUrl"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "instagramPageUrl"));
    // The warning may name the setting but must not repeat the address held in it.
    EXPECT_FALSE(log.Contains("/etc/passwd"));
    EXPECT_EQ(Prefs::GetInt("SocialButton"), 2);
    // Both presses pay although no page opened: 0 + 2 * 500.
    EXPECT_EQ(Stored().Money, 1000);
}

TEST_F(MainMenuPanels, TheBadgesHideAtTheStartAfterTheThirdPress) {
    struct Case {
        int presses;
        bool shown;
    };
    // 2 and 3 are the two sides of the limit, 0 and 7 lie further out. The menu is loaded again
    // for each count because the badges are decided at its start.
    for (const Case c : {Case{0, true}, Case{2, true}, Case{3, false}, Case{7, false}}) {
        Prefs::SetInt("SocialButton", c.presses);
        LoadMenu();
        ASSERT_EQ(Intro().socialMediaNotificationObjects.size(), 3u);
        for (const Ref<GameObject>& badge : Intro().socialMediaNotificationObjects) {
            ASSERT_TRUE(badge);
            EXPECT_EQ(badge->activeSelf(), c.shown) << c.presses;
        }
    }
    // Pressing the third time hides nothing before the next start.
    Prefs::SetInt("SocialButton", 2);
    // Starts with two presses on record, so the tap below is the third and takes the count to the
    // limit while the menu is already running.
    LoadMenu();
    ASSERT_TRUE(Tap("YoutubeButton"));
    engine.RunFrames(2);
    for (const Ref<GameObject>& badge : Intro().socialMediaNotificationObjects) EXPECT_TRUE(badge->activeSelf());
}

TEST_F(MainMenuPanels, TheBestScoreComesFromTheDeviceOrElseFollowsTheCloudDocument) {
    FirestoreUserData player = Player(0);
    player.HPPoints = 777;
    struct Case {
        int deviceBest;
        const char* shown;
        const char* afterChange;  // once the document's best becomes 999
    };
    // With 12000 on the device, the document's 777 and its later 999 are both ignored. With 0 on
    // the device, the text shows 777 and then follows the change to 999 without a reload.
    for (const Case c : {Case{12000, "12000", "12000"}, Case{0, "777", "999"}}) {
        // The round before left 999 in this record, so it is put back before storing.
        player.HPPoints = 777;
        Store(player);
        Prefs::SetInt("HPPoints", c.deviceBest);
        LoadMenu();
        EXPECT_EQ(TextOf("HighScoreText"), c.shown) << c.deviceBest;
        player.HPPoints = 999;
        Store(player);
        engine.RunFrames(3);
        EXPECT_EQ(TextOf("HighScoreText"), c.afterChange) << c.deviceBest;
    }
}

TEST_F(MainMenuPanels, WithoutADocumentTheBestScoreKeepsItsAuthoredText) {
    // No document is stored first, so the sign-in finds none for this user and the text in the
    // scene is not replaced.
    LoadMenu();
    engine.RunFrames(3);
    EXPECT_EQ(TextOf("HighScoreText"), "0");
    EXPECT_TRUE(log.Contains("User Does not Exist: " + cloud.userId));
}

TEST_F(MainMenuPanels, TheMenuKeepsTheScreenOnAndAControlSelected) {
    // Clears what an earlier test may have left, so the object found below was remembered during
    // this test.
    GlobalVariables::LastEventSystemSelectedObject.Reset(nullptr);
    LoadMenu();
    EXPECT_EQ(Screen::SleepTimeout(), Screen::NeverSleep);

    SelectionService& selection = *SelectionService::Current();
    GameObject* start = GameObject::Find("StartButton");
    // One frame copies the selection into the static variable. When the selection is then emptied,
    // the next frame restores it from there, so there is a control to return to.
    selection.SetSelectedGameObject(start);
    engine.RunFrames(1);
    EXPECT_EQ(GlobalVariables::LastEventSystemSelectedObject.Get(), start);
    selection.SetSelectedGameObject(nullptr);  // a click on empty space
    engine.RunFrames(1);
    EXPECT_EQ(selection.currentSelectedGameObject(), start);
}

TEST_F(MainMenuPanels, OneCharacterVariantIsShownAndTheStartButtonLivesInTheMenu) {
    LoadMenu();
    IntroGorvoSwitcher& switcher = *engine.FindAll<IntroGorvoSwitcher>(true).at(0);
    ASSERT_EQ(switcher.gorvoList.size(), 4u);
    int shown = 0;
    // Counts the active variants instead of expecting a particular one. Together with the check
    // that the last is inactive, this means the one shown is among the first three.
    for (const Ref<GameObject>& variant : switcher.gorvoList) shown += variant->activeSelf() ? 1 : 0;
    EXPECT_EQ(shown, 1);
    EXPECT_FALSE(switcher.gorvoList.back()->activeSelf());

    GameObject* menu = GameObject::Find("MainMenu");
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(&GameObject::Find("StartButton")->transform().parent()->gameObject(), menu);
}

TEST_F(MainMenuPanels, TheDeveloperActionForgetsTheSocialPresses) {
    Prefs::SetInt("SocialButton", 3);
    LoadMenu();
    ASSERT_TRUE(Intro().CallWired("DeletePlayerPref"));
    // The line carries the old count, so the value has to be read before the key is removed.
    EXPECT_TRUE(log.Contains("Deleted: 3"));
    EXPECT_FALSE(Prefs::HasKey("SocialButton"));
}

// ---- The shop ----

TEST_F(MainMenuPanels, TheShopShowsTheNameAndCoinsAndSellsAnUpgradeForFiveThousand) {
    // Exactly the price of one upgrade, so a purchase must be allowed when the balance equals the
    // price, and it leaves 0.
    ASSERT_NO_FATAL_FAILURE(OpenShop(5000));
    EXPECT_EQ(TextOf("ShopUsername"), "Gorvo Tester");
    EXPECT_EQ(TextOf("ShopCoins"), "5000");
    EXPECT_TRUE(log.Contains("Updating Mobile Values"));

    ASSERT_NO_FATAL_FAILURE(Buy("Inv_MoreLife"));
    EXPECT_TRUE(log.Contains("Purchase Item: Inv_MoreLife"));
    const FirestoreUserData stored = Stored();
    EXPECT_EQ(stored.Inv_MoreLife, 1);
    EXPECT_EQ(stored.Money, 0);
    EXPECT_EQ(TextOf("ShopCoins"), "0");
}

TEST_F(MainMenuPanels, EachBuyButtonBuysTheCounterItsCardNames) {
    // Enough for one purchase from each of the six cards, so the balance ends at exactly 0.
    ASSERT_NO_FATAL_FAILURE(OpenShop(6 * 5000));
    std::set<std::string> counters;
    for (const Ref<ShopItem>& card : Shop().shopItems) {
        ASSERT_TRUE(card);
        counters.insert(card->statName);
        // Read again for each card, so the expectations are about this purchase alone: one more
        // unit of the card's own counter and 5000 coins less.
        const FirestoreUserData before = Stored();
        // The card's own buy button, whatever it is named.
        Button* buy = nullptr;
        for (Transform* child : card->transform().children())
            if (Button* b = child->gameObject().GetComponent<Button>()) buy = b;
        ASSERT_NE(buy, nullptr) << card->statName;
        ASSERT_TRUE(buy->Press());
        ASSERT_TRUE(StepUntil(engine, [&] { return MessageShown(); }));
        ASSERT_TRUE(Tap("YesButton"));
        engine.RunFrames(3);
        FirestoreUserData after = Stored();
        EXPECT_EQ(*after.IntField(card->statName), *before.IntField(card->statName) + 1) << card->statName;
        EXPECT_EQ(after.Money, before.Money - 5000) << card->statName;
    }
    EXPECT_EQ(counters, SixCounters());
    EXPECT_EQ(TextOf("ShopCoins"), "0");
}

TEST_F(MainMenuPanels, WithTooFewCoinsAPurchaseOnlyLogs) {
    // One coin below the price, the other side of the limit from the test that buys with exactly
    // 5000.
    ASSERT_NO_FATAL_FAILURE(OpenShop(4999));
    ASSERT_NO_FATAL_FAILURE(Buy("Inv_SecondLife"));
    EXPECT_TRUE(log.Contains("Not Enough Money!"));
    EXPECT_EQ(Stored(), Player(4999));
    // The yes took the panel out, and nothing brings it back.
    ASSERT_TRUE(StepUntil(engine, [&] { return MessageHidden(); }));
    engine.RunFrames(30);
    EXPECT_TRUE(MessageHidden());
    EXPECT_EQ(TextOf("ShopCoins"), "4999");
}

TEST_F(MainMenuPanels, ADeclinedPurchaseRunsNothingAndALaterYesBuysOnce) {
    ASSERT_NO_FATAL_FAILURE(OpenShop(10000));
    ASSERT_NO_FATAL_FAILURE(AskToBuy("Inv_MoreDamage"));
    ASSERT_TRUE(Tap("NoButton"));
    ASSERT_TRUE(StepUntil(engine, [&] { return MessageHidden(); }));
    EXPECT_FALSE(log.Contains("Purchase Item"));
    EXPECT_EQ(Stored(), Player(10000));

    // A different upgrade from the declined one, so an action left over from the first
    // confirmation would show up as a unit of Inv_MoreDamage, a second log line or a balance of 0
    // instead of 5000.
    ASSERT_NO_FATAL_FAILURE(Buy("Inv_ComboCooldown"));
    const FirestoreUserData stored = Stored();
    EXPECT_EQ(stored.Inv_MoreDamage, 0);
    EXPECT_EQ(stored.Inv_ComboCooldown, 1);
    EXPECT_EQ(stored.Money, 5000);
    EXPECT_EQ(log.CountOf("Purchase Item"), 1);
}

TEST_F(MainMenuPanels, TheShopTabsShowTheirCategoryAndColourTheGrid) {
    ASSERT_NO_FATAL_FAILURE(OpenShop(0));
    ShopManager& shop = Shop();
    struct Tab {
        const char* button;
        int category;  // -1: all
        Color background;
    };
    // The colours come from the shop's own fields, so the test checks which field a tab uses and
    // not a fixed colour. The tab for all cards comes last, so it has to bring back cards that the
    // category tabs hid.
    const Tab tabs[] = {
        {"ShopPanelObjectsTab", static_cast<int>(ShopItemTypes::Object), shop.objectsItemBackgroundColor},
        {"ShopPanelSkinsTab", static_cast<int>(ShopItemTypes::Skin), shop.skinsItemBackgroundColor},
        {"ShopPanelWeaponsTab", static_cast<int>(ShopItemTypes::Weapon), shop.weaponsItemBackgroundColor},
        {"ShopPanelAllTab", -1, shop.allItemBackgroundColor},
    };
    for (const Tab& tab : tabs) {
        ASSERT_TRUE(Tap(tab.button)) << tab.button;
        int shown = 0;
        for (const Ref<ShopItem>& card : shop.shopItems) {
            const bool expected = tab.category < 0 || static_cast<int>(card->shopItemType) == tab.category;
            EXPECT_EQ(card->itemContainer->activeSelf(), expected) << tab.button << " " << card->statName;
            shown += expected ? 1 : 0;
        }
        // Without this a category that no card belongs to would pass, with all cards hidden as
        // expected.
        EXPECT_GT(shown, 0) << tab.button;
        EXPECT_EQ(shop.itemsBackground->color, tab.background) << tab.button;
    }
}

TEST_F(MainMenuPanels, TheShopsDeveloperActionsBuyWithoutAskingAndAddCoins) {
    ASSERT_NO_FATAL_FAILURE(OpenShop(600));
    // Called by its wired name, with no confirmation in between. It takes 500 of the 600 coins,
    // not the 5000 that the buy buttons charge.
    ASSERT_TRUE(Shop().CallWired("TestPurchase"));
    engine.RunFrames(3);
    EXPECT_FALSE(MessageShown());
    EXPECT_EQ(Stored().Inv_MoreHPPoints, 1);
    EXPECT_EQ(Stored().Money, 100);

    Shop().moneyEarned = 250;
    // A value that matches neither the old balance nor the new one, so the text shows where it was
    // read from: first 42 from this variable, then 100 + 250 = 350 from the document.
    GlobalVariables::StatMoney = 42;
    ASSERT_TRUE(Shop().CallWired("IncreaseMyMoney"));
    EXPECT_EQ(TextOf("ShopCoins"), "42");  // the listener's copy, until the document's change arrives
    engine.RunFrames(3);
    EXPECT_EQ(Stored().Money, 350);
    EXPECT_EQ(TextOf("ShopCoins"), "350");
}

// ---- The inventory ----

TEST_F(MainMenuPanels, EquippingUsesOneUnitSetsTheFlagAndMarksTheCard) {
    // Two units of one upgrade and one of the other cover both outcomes of equipping: a card that
    // stays with 1 left and a card that disappears at 0.
    FirestoreUserData player = Player(0);
    player.Inv_MoreLife = 2;
    player.Inv_SecondLife = 1;
    ASSERT_NO_FATAL_FAILURE(OpenInventory(player));
    std::set<std::string> counters;
    for (const Ref<ShopItemInventory>& card : Inventory().shopItemsInventory) {
        counters.insert(card->statName);
        const bool owned = card->statName == "Inv_MoreLife" || card->statName == "Inv_SecondLife";
        EXPECT_EQ(card->gameObject().activeInHierarchy(), owned) << card->statName;
    }
    EXPECT_EQ(counters, SixCounters());
    ShopItemInventory& life = Card("Inv_MoreLife");
    EXPECT_EQ(life.amountText->text, "2");
    EXPECT_EQ(life.statusText->text, "Not Equipped");

    ASSERT_TRUE(Tap("InventoryEquip_Inv_MoreLife"));
    // No frame has run since the tap, so the flag and both texts must change within the press
    // itself. The document is checked after the frames below.
    EXPECT_TRUE(GlobalVariables::UseMoreLife);
    EXPECT_EQ(life.amountText->text, "1");
    EXPECT_EQ(life.statusText->text, "Equipped");
    engine.RunFrames(3);
    EXPECT_EQ(Stored().Inv_MoreLife, 1);
    EXPECT_TRUE(life.gameObject().activeInHierarchy());
    EXPECT_EQ(life.amountText->text, "1");

    // A second press on an equipped upgrade must not use another unit: it just logs, and the
    // stored count stays at 1.
    ASSERT_TRUE(Tap("InventoryEquip_Inv_MoreLife"));
    engine.RunFrames(3);
    EXPECT_TRUE(log.Contains("Item Ya Equipado"));
    EXPECT_EQ(Stored().Inv_MoreLife, 1);

    // The last unit: the redraw from the document hides the card.
    ASSERT_TRUE(Tap("InventoryEquip_Inv_SecondLife"));
    EXPECT_TRUE(GlobalVariables::UseSecondLife);
    engine.RunFrames(3);
    EXPECT_EQ(Stored().Inv_SecondLife, 0);
    EXPECT_FALSE(Card("Inv_SecondLife").gameObject().activeInHierarchy());
    EXPECT_FALSE(GlobalVariables::UseMoreDamage);

    // Closing the panel hides every card.
    ASSERT_TRUE(Tap("InventoryPanelCloseButton"));
    // Checks each card's own active flag. activeInHierarchy would be false under a closed panel
    // anyway and would not show that the cards were switched off.
    for (const Ref<ShopItemInventory>& card : Inventory().shopItemsInventory) EXPECT_FALSE(card->gameObject().activeSelf());
}

TEST_F(MainMenuPanels, TheEquippedStateIsWrittenInTheCurrentLanguage) {
    struct Case {
        Languages language;
        const char* before;
        const char* after;
    };
    const Case cases[] = {
        {Languages::EN, "Not Equipped", "Equipped"},
        {Languages::ES, "No Equipado", "Equipado"},
        {Languages::NONE, "Not Equipped", "Not Equipped"},  // the authored text stays
    };
    for (const Case& c : cases) {
        FirestoreUserData player = Player(0);
        player.Inv_MoreCoins = 3;
        Store(player);
        LoadMenu();
        // Set once the menu is loaded but before the inventory opens, because opening the panel
        // writes the status text in the language current at that moment.
        MultiLanguageController::Instance()->SetCurrentLanguage(c.language);
        ASSERT_TRUE(Tap("InventoryButton"));
        engine.RunFrames(3);
        ShopItemInventory& coins = Card("Inv_MoreCoins");
        EXPECT_EQ(coins.statusText->text, c.before);
        ASSERT_TRUE(Tap("InventoryEquip_Inv_MoreCoins"));
        engine.RunFrames(3);
        EXPECT_EQ(coins.statusText->text, c.after);
        // Equipping works the same in each language, even where the text stays as authored: 3
        // units become 2 and the flag is set.
        EXPECT_EQ(coins.amountText->text, "2");
        EXPECT_TRUE(GlobalVariables::UseMoreCoins);
        // The flag outlives the scene. Left set, the next language would begin with the upgrade
        // already equipped.
        GlobalVariables::RestarVariables();
    }
}

TEST_F(MainMenuPanels, TheInventoryTabsShowOnlyOwnedUpgradesOfTheirCategory) {
    FirestoreUserData player = Player(0);
    player.Inv_MoreLife = 2;    // skin
    player.Inv_MoreDamage = 1;  // weapon
    ASSERT_NO_FATAL_FAILURE(OpenInventory(player));
    InventoryManager& inventory = Inventory();
    // Reads the card's container, which the tabs switch. The card's own object follows the amount
    // owned and is checked separately at the end.
    auto slotShown = [&](std::string_view statName) { return Card(statName).itemContainer->activeSelf(); };

    ASSERT_TRUE(Tap("InventoryPanelObjectsTab"));
    // Neither owned upgrade belongs to this category, so no slot is left showing.
    for (const Ref<ShopItemInventory>& card : inventory.shopItemsInventory) EXPECT_FALSE(slotShown(card->statName));
    EXPECT_EQ(inventory.itemsBackground->color, inventory.objectsItemBackgroundColor);

    ASSERT_TRUE(Tap("InventoryPanelSkinsTab"));
    EXPECT_TRUE(slotShown("Inv_MoreLife"));
    EXPECT_FALSE(slotShown("Inv_SecondLife"));  // a skin with no units
    EXPECT_FALSE(slotShown("Inv_MoreDamage"));

    ASSERT_TRUE(Tap("InventoryPanelAllTab"));
    EXPECT_TRUE(slotShown("Inv_MoreLife"));
    EXPECT_TRUE(slotShown("Inv_MoreDamage"));
    EXPECT_FALSE(slotShown("Inv_SecondLife"));  // left as the skins tab had it
    EXPECT_EQ(inventory.itemsBackground->color, inventory.allItemBackgroundColor);
    for (const Ref<ShopItemInventory>& card : inventory.shopItemsInventory)
        EXPECT_EQ(card->gameObject().activeInHierarchy(), card->amount > 0) << card->statName;
}

// The flag that equipping sets is the next run's bonus, and that run's game over clears it.
TEST_F(MainMenuPanels, AnEquippedUpgradeReachesTheNextRunAndItsGameOverClearsIt) {
    FirestoreUserData player = Player(0);
    player.Inv_MoreLife = 1;
    ASSERT_NO_FATAL_FAILURE(OpenInventory(player));
    ASSERT_TRUE(Tap("InventoryEquip_Inv_MoreLife"));
    ASSERT_TRUE(Tap("InventoryPanelCloseButton"));
    ASSERT_TRUE(Tap("StartButton"));
    ASSERT_TRUE(StepUntil(engine, [&] { return engine.ActiveScene().buildIndex() == content::CityScene; }));
    engine.RunFrames(3);
    // The bonus is applied while the flag stays set: maximum life is 150 instead of the usual 100.
    // The flag goes at game over, not at the start of the run.
    EXPECT_TRUE(GlobalVariables::UseMoreLife);
    EXPECT_EQ(GlobalVariables::MaxLife, 150);
    EXPECT_EQ(GlobalVariables::Life, 150);
    EXPECT_EQ(Stored().Inv_MoreLife, 0);

    ASSERT_NE(GameController::Instance(), nullptr);
    // Ends the run directly instead of playing until the player loses. The flag must be cleared
    // within the call, as no frame runs before the check.
    GameController::Instance()->SetGameOver();
    EXPECT_FALSE(GlobalVariables::UseMoreLife);
    // Watches the interface of the finished run. The reference turns empty when that object is
    // destroyed, so the wait below ends on a new instance and not on the old one still being
    // there.
    const Ref<GameUIManager> ended(GameUIManager::Instance());
    ASSERT_TRUE(Tap("RestartButton"));
    ASSERT_TRUE(StepUntil(engine, [&] { return !ended && GameUIManager::Instance(); }));
    engine.RunFrames(3);
    // The restarted run is back to the normal 100, so the upgrade lasted for one run.
    EXPECT_EQ(GlobalVariables::MaxLife, 100);
    EXPECT_EQ(GlobalVariables::Life, 100);
}

} // namespace
