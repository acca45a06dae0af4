/*
 * Tests the manager that keeps a local copy of the player's cloud record, against a testbed
 * database whose reads are delivered when a frame runs or DeliverPending is called. Writes on a
 * filled copy reach the document at once, while changes asked before the first read wait in order
 * until it arrives. Many tests therefore check the document once before a frame and once after it.
 * Results also go to global places, namely GlobalVariables, VedivLeaderboards and the preferences.
 * Two derived fixtures add ranked records for the leaderboard and a menu and game scene for the
 * manager's lifetime.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GlobalVariables.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneRegistry.h"
#include "online/FirebaseCloudFirestoreManager.h"
#include "online/LeaderboardUser.h"
#include "online/VedivLeaderboards.h"
#include "support/CloudTestbed.h"

namespace {

using nlohmann::ordered_json;

// Stands for the shop, the inventory or the menu: a component that gets the record back.
class CallbackOwner : public engine::Component {};

class CloudDocumentTest : public ::testing::Test {
protected:
    // Members are constructed in this order and destroyed in reverse. The testbed is built from
    // the engine, so it has to be declared after it and goes away before it.
    engine::LogCapture log;
    engine::Engine engine;
    testing_support::CloudTestbed cloud{engine};

    // Makes every test of this fixture fail if the database reported an error, even when its own
    // checks pass. A derived fixture that overrides TearDown has to call this one to keep that.
    void TearDown() override { EXPECT_EQ(cloud.databaseErrors, std::vector<std::string>{}); }

    // Writes a record directly, past the manager. An empty path means the testbed's own user, and
    // a path such as "users/player-2" reaches someone else. The ASSERT leaves this helper only, so
    // the calling test continues after a failure.
    void Store(const FirestoreUserData& data, const std::string& path = "") {
        ASSERT_TRUE(cloud.Database().Set(path.empty() ? cloud.UserPath() : path, ordered_json(data)));
    }
    // A missing document is reported as a failure and then answered with a default record, so the
    // caller's comparison still runs and no empty optional is read.
    FirestoreUserData Stored() {
        auto document = cloud.Document();
        EXPECT_TRUE(document.has_value());
        return document ? document->get<FirestoreUserData>() : FirestoreUserData{};
    }
    static FirebaseCloudFirestoreManager& CreateManager(const std::string& name = "CloudDocument") {
        return engine::GameObject::Create(name).AddComponent<FirebaseCloudFirestoreManager>();
    }
    // The base record that expected values are computed from: a best of 2000, a total of 5000 and
    // two Inv_MoreCoins. Fields not set here keep their defaults.
    static FirestoreUserData Player(int money) {
        FirestoreUserData data;
        data.DisplayName = "Gorvo Tester";
        data.GorvoLevel = 1;
        data.HPPoints = 2000;
        data.TotalHPPoints = 5000;
        data.Money = money;
        data.Inv_MoreCoins = 2;
        return data;
    }
};

TEST_F(CloudDocumentTest, ChangesAskedBeforeTheFirstReadAreKeptInOrderAndWrittenOnceItArrives) {
    Store(Player(1000));
    auto& manager = CreateManager();  // a user is signed in: the first read starts here
    std::vector<std::string> journal;
    // SetHPPoints must take the score at the moment of the call. It is reset to 0 before the read
    // arrives, so a queued change that looked at the score later would miss the 60000.
    GlobalVariables::Score = 60000;
    manager.SetMoney(600);
    manager.SetHPPoints();
    GlobalVariables::Score = 0;  // the game over resets the run before the read arrives
    manager.SetIntStatShopPurchase("Inv_MoreCoins", 500, [&] { journal.push_back("bought"); });
    manager.SetIntStatInventory("Inv_MoreCoins", [&] { journal.push_back("equipped"); });
    EXPECT_FALSE(manager.IsFilled());
    EXPECT_EQ(Stored(), Player(1000));  // nothing written from the empty copy
    EXPECT_TRUE(journal.empty());

    engine.Frame();
    // The coins come to 1000 + 600 - 500 = 1100 and the total to 5000 + 60000 = 65000.
    // Inv_MoreCoins goes from 2 to 3 by the purchase and back to 2 by equipping, so it keeps the
    // base value.
    FirestoreUserData expected = Player(1000 + 600 - 500);
    expected.HPPoints = 60000;
    expected.TotalHPPoints = 65000;
    EXPECT_EQ(Stored(), expected);
    EXPECT_EQ(manager.CurrentUserData(), expected);
    EXPECT_TRUE(manager.IsFilled());
    EXPECT_EQ(journal, (std::vector<std::string>{"bought", "equipped"}));
    engine.RunFrames(3);
    EXPECT_EQ(Stored(), expected);  // applied once only
}

TEST_F(CloudDocumentTest, ANewPlayersCoinsWaitUntilTheLogInCreatesTheDocument) {
    auto& manager = CreateManager();
    manager.SetMoney(250);
    // Several frames pass without a document, which shows that the queued coins are neither
    // written nor dropped while there is nothing to add them to.
    engine.RunFrames(3);
    EXPECT_FALSE(cloud.Document().has_value());
    EXPECT_FALSE(manager.IsFilled());

    manager.TryToCreateNewUser();
    engine.RunFrames(3);
    FirestoreUserData expected;
    expected.DisplayName = "Gorvo Tester";
    // A new record starts at level 1. The waiting 250 coins are added to its 0 after it has been
    // created.
    expected.GorvoLevel = 1;
    expected.Money = 250;
    EXPECT_EQ(Stored(), expected);
    EXPECT_EQ(manager.CurrentUserData(), expected);
}

TEST_F(CloudDocumentTest, AManagerRegisteredBeforeTheSignInReadsAtItsFirstOperation) {
    Store(Player(1000));
    cloud.account->SignOut();
    auto& manager = CreateManager();
    engine.RunFrames(2);
    EXPECT_EQ(manager.Firestore(), nullptr);
    EXPECT_FALSE(manager.IsFilled());

    cloud.account->SetSignedInUser({cloud.userId, "Gorvo Tester"});
    // The first operation after the sign-in. It connects the manager and starts the read, but the
    // change itself has to wait: the document still says 1000 right after the call and 1005 after
    // the next frame.
    manager.SetMoney(5);
    EXPECT_EQ(manager.Firestore(), &cloud.Database());
    EXPECT_EQ(Stored().Money, 1000);
    engine.Frame();
    EXPECT_EQ(Stored().Money, 1005);
}

TEST_F(CloudDocumentTest, WithNobodySignedInEveryOperationDoesNothing) {
    Store(Player(1000));
    cloud.account->SignOut();
    auto& manager = CreateManager();
    auto& owner = engine::GameObject::Create("Shop").AddComponent<CallbackOwner>();
    int callbacks = 0;
    manager.TryToCreateNewUser();
    manager.GetUserData();
    manager.GetUserData(engine::Ref<engine::Component>(owner), [&](FirestoreUserData) { ++callbacks; });
    manager.SetMoney(5);
    GlobalVariables::Score = 90000;
    manager.SetHPPoints();
    manager.SetIntStatShopPurchase("Inv_MoreLife", 10, [&] { ++callbacks; });
    manager.SetIntStatInventory("Inv_MoreLife", [&] { ++callbacks; });
    manager.GetLeaderboard("HPPoints");
    manager.SetTestUserData();

    EXPECT_EQ(Stored(), Player(1000));
    // DeliverPending returns how many deliveries it made, so 0 means that none of the calls above
    // left a read or a query behind.
    EXPECT_EQ(cloud.Database().DeliverPending(), 0u);  // no listener and no query was asked for
    // A listener would be woken by a new write to the document. Changing it and still getting 0
    // deliveries rules out one that was registered quietly.
    EXPECT_TRUE(cloud.Database().Set(cloud.UserPath(), ordered_json(Player(7))));
    EXPECT_EQ(cloud.Database().DeliverPending(), 0u);
    EXPECT_EQ(callbacks, 0);
    EXPECT_EQ(manager.Firestore(), nullptr);
    EXPECT_EQ(manager.CurrentUserData(), FirestoreUserData{});
    EXPECT_EQ(GlobalVariables::MyLeaderboardUser, nullptr);
    EXPECT_EQ(VedivLeaderboards::BestHPPointsLeaderboard, nullptr);
    EXPECT_FALSE(log.Contains("Validating if User Exists"));
}

// The developer's test record replaces the document whole, whether the copy is filled or not,
// and the copy stays what it was.
TEST_F(CloudDocumentTest, TheTestRecordIsWrittenByNameAndLeavesTheCopyAlone) {
    FirestoreUserData test;
    test.DisplayName = "TestGorvo";
    test.HPPoints = 1500;
    test.TotalHPPoints = 7500;
    test.GorvoLevel = 1;
    test.Inv_ComboCooldown = 10;

    // With the unfilled copy the first read is still outstanding when the test record is written.
    // With the filled one a frame has already delivered Player(1000).
    for (bool filled : {false, true}) {
        SCOPED_TRACE(filled ? "filled copy" : "unfilled copy");
        Store(Player(1000));
        auto& manager = CreateManager(filled ? "Filled" : "Unfilled");
        if (filled) engine.Frame();
        ASSERT_EQ(manager.IsFilled(), filled);
        const FirestoreUserData copy = manager.CurrentUserData();

        // Calls the method through its name as a string, so the name it is reachable by is part of
        // what is tested.
        manager.gameObject().SendMessage("SetTestUserData");
        EXPECT_EQ(Stored(), test);
        // Compared before any frame runs, because a later delivery of the new document would
        // update the copy.
        EXPECT_EQ(manager.CurrentUserData(), copy);
        // The manager is removed, with a frame for the removal to take effect, so the next turn
        // starts without an earlier one present.
        engine::Destroy(manager.gameObject());
        engine.Frame();
    }
}

TEST_F(CloudDocumentTest, AChangeOfAccountNeverCarriesOnePlayersCopyIntoAnothersDocument) {
    Store(Player(1000));
    FirestoreUserData second = Player(5);
    second.DisplayName = "Second";
    Store(second, "users/player-2");
    auto& manager = CreateManager();
    engine.Frame();
    ASSERT_TRUE(manager.IsFilled());

    cloud.account->SetSignedInUser({"player-2", "Second"});
    // The switch of account alone makes the copy count as unfilled, before any frame. Otherwise
    // the next change would be computed from the first player's 1000 coins.
    EXPECT_FALSE(manager.IsFilled());
    manager.SetMoney(10);
    // The 10 coins are queued for the new account: 5 until its record has been read, 15
    // afterwards. The first player's document stays as it was.
    EXPECT_EQ(cloud.Database().Get("users/player-2")->get<FirestoreUserData>().Money, 5);
    engine.Frame();
    EXPECT_EQ(cloud.Database().Get("users/player-2")->get<FirestoreUserData>().Money, 15);
    EXPECT_EQ(Stored(), Player(1000));

    // If the old listener still acted, this write would turn the copy into the first player's
    // record with 2000 coins.
    Store(Player(2000));  // the first account's listeners no longer act
    engine.Frame();
    EXPECT_EQ(manager.CurrentUserData().DisplayName, "Second");
    EXPECT_EQ(manager.CurrentUserData().Money, 15);
}

TEST_F(CloudDocumentTest, EveryReadWithACallbackListensForGood) {
    Store(Player(1000));
    auto& manager = CreateManager();
    auto& owner = engine::GameObject::Create("Shop").AddComponent<CallbackOwner>();
    std::vector<int> coins;
    for (int i = 0; i < 3; ++i) {
        // Each call registers a listener of its own, even for the same owner, so three calls
        // produce three answers per delivery.
        manager.GetUserData(engine::Ref<engine::Component>(owner), [&](FirestoreUserData data) { coins.push_back(data.Money); });
    }
    engine.Frame();
    EXPECT_EQ(coins, (std::vector<int>{1000, 1000, 1000}));

    manager.SetMoney(10);
    engine.Frame();
    // One write adds three more entries, 1010 each: the callbacks aren't one-time answers to the
    // first read.
    EXPECT_EQ(coins, (std::vector<int>{1000, 1000, 1000, 1010, 1010, 1010}));
}

TEST_F(CloudDocumentTest, ACallbackWhoseComponentIsGoneIsSkippedWhileTheCopyStillUpdates) {
    Store(Player(1000));
    auto& manager = CreateManager();
    auto& shop = engine::GameObject::Create("Shop").AddComponent<CallbackOwner>();
    auto& inventory = engine::GameObject::Create("Inventory").AddComponent<CallbackOwner>();
    std::vector<std::string> calls;
    manager.GetUserData(engine::Ref<engine::Component>(shop), [&](FirestoreUserData) { calls.push_back("shop"); });
    manager.GetUserData(engine::Ref<engine::Component>(inventory), [&](FirestoreUserData) { calls.push_back("inventory"); });
    engine.Frame();
    EXPECT_EQ(calls, (std::vector<std::string>{"shop", "inventory"}));

    // Removes the component that the first callback is tied to. Its listener must not run the
    // callback any more, while the copy and the inventory's callback still follow the next write.
    engine::Destroy(shop);
    engine.Frame();
    ASSERT_TRUE(cloud.Database().Set(cloud.UserPath(), ordered_json(Player(77))));  // written elsewhere
    engine.Frame();
    EXPECT_EQ(calls, (std::vector<std::string>{"shop", "inventory", "inventory"}));
    EXPECT_EQ(manager.CurrentUserData().Money, 77);
}

TEST_F(CloudDocumentTest, PurchasesAndEquipsCountTheNamedUpgradeOnly) {
    FirestoreUserData base = Player(10000);
    // All counters start at 5, so a change applied to the wrong one is visible whichever name is
    // under test.
    for (std::string_view name : FirestoreUserData::InventoryNames) *base.IntField(name) = 5;
    auto& manager = CreateManager();
    std::vector<std::string> names(FirestoreUserData::InventoryNames.begin(), FirestoreUserData::InventoryNames.end());
    names.push_back("Inv_Unknown");
    names.push_back("HPPoints");  // an integer field, but no upgrade counter

    for (const std::string& name : names) {
        const bool counter = FirestoreUserData::IsInventoryName(name);
        int called = 0;
        // Restores the document and lets a frame carry it into the manager's copy. Without the
        // frame the next change would start from the previous turn's values.
        Store(base);
        engine.Frame();
        manager.SetIntStatShopPurchase(name, 5000, [&] { ++called; });
        EXPECT_EQ(called, 1) << name;  // at once, without waiting for the write
        FirestoreUserData bought = base;
        bought.Money = 5000;  // a name that counts nothing still costs the price
        // A purchase raises the counter from 5 to 6 while the price takes the coins from 10000 to
        // 5000.
        if (counter) *bought.IntField(name) = 6;
        EXPECT_EQ(Stored(), bought) << name;

        Store(base);
        engine.Frame();
        manager.SetIntStatInventory(name, [&] { ++called; });
        EXPECT_EQ(called, 2) << name;
        FirestoreUserData equipped = base;
        // Equipping uses one up, from 5 to 4, and costs no coins.
        if (counter) *equipped.IntField(name) = 4;
        EXPECT_EQ(Stored(), equipped) << name;
        // The read accepts more names than the two changes do: HPPoints gives its 2000 although it
        // isn't a counter, and the unknown name gives 0.
        EXPECT_EQ(manager.GetCurrenIntStat(name), counter ? 4 : (name == "HPPoints" ? base.HPPoints : 0)) << name;
    }
}

TEST_F(CloudDocumentTest, CoinsAndTheCloudBestChangeAsAGameOverAsks) {
    Store(Player(100));
    auto& manager = CreateManager();
    engine.Frame();
    // A negative amount is a withdrawal: 100 - 300 = -200.
    manager.SetMoney(-300);
    EXPECT_EQ(Stored().Money, -200);  // no floor

    GlobalVariables::Score = 60000;
    manager.SetHPPoints();
    FirestoreUserData expected = Player(-200);
    // The score of 60000 is above the stored best of 2000 and replaces it, while the total adds it
    // to the 5000 already there.
    expected.HPPoints = 60000;
    expected.TotalHPPoints = 65000;
    EXPECT_EQ(Stored(), expected);
}

TEST_F(CloudDocumentTest, GetCurrenIntStatAnswersTheElevenIntegerFieldsOnly) {
    FirestoreUserData data;
    data.DisplayName = "Vigil";
    int next = 1;
    for (std::string_view name : FirestoreUserData::FieldNames) {
        // Gives every integer field a different value in field order, 10, 20 and so on up to 110,
        // so reading a neighbouring field can't pass by chance. The text field yields a null
        // pointer and is skipped.
        if (int* field = data.IntField(name)) *field = 10 * next++;
    }
    Store(data);
    auto& manager = CreateManager();
    engine.Frame();
    // Restarts the count, since the loop below visits the integer fields in the same order and
    // must arrive at the same numbers.
    next = 1;
    for (std::string_view name : FirestoreUserData::FieldNames) {
        if (name == "DisplayName") continue;
        EXPECT_EQ(manager.GetCurrenIntStat(std::string(name)), 10 * next++) << name;
    }
    EXPECT_EQ(manager.GetCurrenIntStat("DisplayName"), 0);
    EXPECT_EQ(manager.GetCurrenIntStat("Coins"), 0);
}

TEST_F(CloudDocumentTest, TheLogInCreatesAMissingDocumentAndCreatesItAgainAfterADelete) {
    auto& manager = CreateManager();
    manager.TryToCreateNewUser();
    EXPECT_TRUE(log.Contains("Validating if User Exists"));
    engine.Frame();
    EXPECT_TRUE(log.Contains("Trying to Register New User"));
    ASSERT_TRUE(cloud.Document().has_value());
    // Compares the serialized text and so also fixes the order of the keys, which a comparison of
    // parsed records would miss.
    EXPECT_EQ(cloud.Document()->dump(),
              R"({"DisplayName":"Gorvo Tester","HPPoints":0,"TotalHPPoints":0,"GorvoLevel":1,"TotalTimePlayed":0,)"
              R"("Money":0,"Inv_MoreHPPoints":0,"Inv_MoreCoins":0,"Inv_MoreDamage":0,"Inv_MoreLife":0,)"
              R"("Inv_SecondLife":0,"Inv_ComboCooldown":0})");
    // The log-in's listener stays active and now sees the document that it created. It must report
    // an existing user and not register a second time.
    engine.Frame();
    EXPECT_TRUE(log.Contains("User Exists"));
    EXPECT_EQ(log.CountOf("Trying to Register New User"), 1);

    // These coins go into the document that is deleted next. The new document has to start from 0,
    // so the old copy must not be written back.
    manager.SetMoney(50);
    cloud.account->SetSignedInUser({cloud.userId, "Renamed"});
    ASSERT_TRUE(cloud.Database().Delete(cloud.UserPath()));
    engine.RunFrames(2);
    EXPECT_EQ(log.CountOf("Trying to Register New User"), 2);
    FirestoreUserData fresh;
    fresh.DisplayName = "Renamed";  // the account's name at the time of the creation
    fresh.GorvoLevel = 1;
    EXPECT_EQ(Stored(), fresh);
}

TEST_F(CloudDocumentTest, TheLogInLeavesAnExistingDocumentAsItIs) {
    Store(Player(1000));
    // The log-in check has to leave the record alone when a document exists. Creating one here
    // would overwrite the player's coins and scores.
    CreateManager().TryToCreateNewUser();
    engine.RunFrames(2);
    EXPECT_TRUE(log.Contains("User Exists"));
    EXPECT_FALSE(log.Contains("Trying to Register New User"));
    EXPECT_EQ(Stored(), Player(1000));
}

TEST_F(CloudDocumentTest, TheGameOversReadPublishesThePlayersOwnBoardEntry) {
    FirestoreUserData data = Player(33);
    data.DisplayName = "Vigil";
    data.HPPoints = 4200;
    Store(data);
    auto& manager = CreateManager();
    // The overload without a callback. Its delivery publishes the player's board entry and coins
    // to GlobalVariables and saves the entry in the preferences.
    manager.GetUserData();
    engine.Frame();
    ASSERT_NE(GlobalVariables::MyLeaderboardUser, nullptr);
    // The entry has rank 0, since a single record says nothing about its place on the board, and
    // its score is the record's HPPoints.
    EXPECT_EQ(*GlobalVariables::MyLeaderboardUser, LeaderboardUser(0, "Vigil", 4200));
    EXPECT_EQ(GlobalVariables::StatMoney, 33);
    EXPECT_EQ(engine::Prefs::GetString("MyLeaderboardUser"), R"({"GlobalRank":0,"DisplayName":"Vigil","Score":4200})");
    EXPECT_EQ(manager.CurrentUserData(), data);
}

TEST_F(CloudDocumentTest, ReadsOfAMissingDocumentLogAndChangeNothing) {
    auto& manager = CreateManager();
    auto& owner = engine::GameObject::Create("Menu").AddComponent<CallbackOwner>();
    int callbacks = 0;
    manager.GetUserData();
    manager.GetUserData(engine::Ref<engine::Component>(owner), [&](FirestoreUserData) { ++callbacks; });
    engine.RunFrames(2);
    // Two reads give two lines. The callback doesn't run for a missing document, and no entry is
    // published or saved.
    EXPECT_EQ(log.CountOf("User Does not Exist: player-1"), 2);
    EXPECT_EQ(callbacks, 0);
    EXPECT_EQ(GlobalVariables::MyLeaderboardUser, nullptr);
    EXPECT_FALSE(engine::Prefs::HasKey("MyLeaderboardUser"));
    EXPECT_FALSE(manager.IsFilled());
}

class CloudBoardTest : public CloudDocumentTest {
protected:
    // Creates a player under the given id with just the fields the board tests need. The id forms
    // the path and the name is what appears on the board.
    void StoreRanked(const std::string& id, const std::string& name, int hpPoints, int money) {
        FirestoreUserData data;
        data.DisplayName = name;
        data.HPPoints = hpPoints;
        data.Money = money;
        Store(data, "users/" + id);
    }
    // Gives an empty list while no leaderboard has been published, so a comparison fails normally
    // instead of dereferencing null.
    std::vector<LeaderboardUser> Board() const {
        return VedivLeaderboards::BestHPPointsLeaderboard ? VedivLeaderboards::BestHPPointsLeaderboard->List
                                                          : std::vector<LeaderboardUser>{};
    }
};

TEST_F(CloudBoardTest, TheTopTenQueryRanksTheDocumentsItFinds) {
    // Stored in neither ranking's order. By best score the order is Bo, Cy, Ana, and by coins it
    // is Cy, Ana, Bo, so the two queries can be told apart.
    StoreRanked("a", "Ana", 300, 1);
    StoreRanked("b", "Bo", 900, 0);
    StoreRanked("c", "Cy", 600, 50);
    auto& manager = CreateManager();
    manager.GetLeaderboard("HPPoints");
    EXPECT_EQ(VedivLeaderboards::BestHPPointsLeaderboard, nullptr);  // the answer comes on the main loop
    engine.Frame();
    std::vector<LeaderboardUser> byBest{{1, "Bo", 900}, {2, "Cy", 600}, {3, "Ana", 300}};
    EXPECT_EQ(Board(), byBest);
    EXPECT_EQ(engine::Prefs::GetString("BestHPPointsLeaderboard"), ordered_json(*VedivLeaderboards::BestHPPointsLeaderboard).dump());

    manager.GetLeaderboard("Money");  // another order, but the score stays the best score
    engine.Frame();
    // Ranked by 50, 1 and 0 coins, yet the scores shown are 600, 300 and 900, which come from
    // HPPoints.
    EXPECT_EQ(Board(), (std::vector<LeaderboardUser>{{1, "Cy", 600}, {2, "Ana", 300}, {3, "Bo", 900}}));
}

TEST_F(CloudBoardTest, TheBoardHoldsTheFirstTenOnly) {
    for (int i = 0; i < 12; ++i) StoreRanked("u" + std::to_string(i), "P" + std::to_string(i), 100 * i, 0);
    CreateManager().GetLeaderboard("HPPoints");
    engine.Frame();
    auto board = Board();
    ASSERT_EQ(board.size(), 10u);
    for (int rank = 1; rank <= 10; ++rank) {
        // The scores run from 0 to 1100 in steps of 100. Rank 1 is therefore P11 with 1100 and
        // rank 10 is P2 with 200, while P1 and P0 fall off the board.
        EXPECT_EQ(board[rank - 1], LeaderboardUser(rank, "P" + std::to_string(12 - rank), 100 * (12 - rank)));
    }
}

TEST_F(CloudBoardTest, AFieldTheRecordDoesNotHaveIsNeverAskedFor) {
    StoreRanked("a", "Ana", 300, 1);
    // A board published beforehand. Comparing the pointer afterwards shows that a refused query
    // neither replaced nor cleared it.
    auto held = std::make_shared<Leaderboard>();
    VedivLeaderboards::BestHPPointsLeaderboard = held;
    auto& manager = CreateManager();
    // Lets the manager's own first read finish, so the deliveries counted below can come only from
    // leaderboard queries.
    engine.Frame();
    // A name must match a field of the record exactly, so different case, added text and the empty
    // string are all refused without a query.
    for (const char* field : {"Score", "hppoints", "HPPoints DESC", "", "DisplayName\"; --"}) {
        manager.GetLeaderboard(field);
        EXPECT_EQ(cloud.Database().DeliverPending(), 0u) << field;
    }
    EXPECT_EQ(VedivLeaderboards::BestHPPointsLeaderboard, held);
    // Contrast to the refused names: this is a text field, but the record has it, so one query
    // goes out and its answer is published.
    manager.GetLeaderboard("DisplayName");
    EXPECT_EQ(cloud.Database().DeliverPending(), 1u);
    EXPECT_EQ(Board(), (std::vector<LeaderboardUser>{{1, "Ana", 300}}));
}

// The menu scene (0) holds the manager; the game scene (1) only uses it.
class CloudLifetimeTest : public CloudDocumentTest {
protected:
    void SetUp() override {
        // The manager is created on a child of the canvas and not at the top level, so outliving
        // the menu means that it can't simply stay where it was built.
        engine::SceneRegistry::Register(0, "MainMenu", [] {
            engine::GameObject& canvas = engine::GameObject::Create("Canvas");
            engine::GameObject::Create("CloudDocument", &canvas.transform()).AddComponent<FirebaseCloudFirestoreManager>();
        });
        engine::SceneRegistry::Register(1, "Game", [] { engine::GameObject::Create("Player"); });
        Store(Player(1000));
    }
    // Loads the menu, runs a frame and returns whichever manager is then registered as the
    // instance.
    FirebaseCloudFirestoreManager* LoadMenu() {
        engine.LoadScene(0);
        engine.Frame();
        return FirebaseCloudFirestoreManager::Instance();
    }
    void LoadGame() {
        engine.LoadScene(1);
        engine.Frame();
    }
};

TEST_F(CloudLifetimeTest, TheGameOverWritesThroughTheMenusManagerAfterTheMenuUnloaded) {
    FirebaseCloudFirestoreManager* menuManager = LoadMenu();
    ASSERT_NE(menuManager, nullptr);
    engine.Frame();
    LoadGame();
    EXPECT_EQ(engine::GameObject::Find("Canvas"), nullptr);  // the menu is gone
    // The same object as before the scene change, not a new one, and with its filled copy. That is
    // why the 300 coins below are written at once: 1000 + 300 = 1300.
    ASSERT_EQ(FirebaseCloudFirestoreManager::Instance(), menuManager);
    EXPECT_TRUE(menuManager->IsFilled());
    EXPECT_EQ(menuManager->CurrentUserData(), Player(1000));
    menuManager->SetMoney(300);
    EXPECT_EQ(Stored().Money, 1300);
}

TEST_F(CloudLifetimeTest, TheNextMenusManagerTakesOverWhileTheOldOnesListenersStillDeliverIntoIt) {
    FirebaseCloudFirestoreManager* oldManager = LoadMenu();
    ASSERT_NE(oldManager, nullptr);
    std::vector<int> oldCoins;
    // The old manager is itself the owner of the callback, so the callback stays valid for as long
    // as that component exists.
    oldManager->GetUserData(engine::Ref<engine::Component>(*oldManager),
                            [&](FirestoreUserData data) { oldCoins.push_back(data.Money); });
    engine.Frame();
    LoadGame();

    FirebaseCloudFirestoreManager* newManager = LoadMenu();
    ASSERT_NE(newManager, nullptr);
    EXPECT_NE(newManager, oldManager);
    // The new manager doesn't inherit the old one's copy. It starts empty and unfilled, and its
    // own first read fills it a frame later.
    EXPECT_EQ(newManager->CurrentUserData(), FirestoreUserData{});
    EXPECT_FALSE(newManager->IsFilled());
    engine.Frame();
    EXPECT_TRUE(newManager->IsFilled());

    newManager->SetMoney(40);
    engine.Frame();
    // A write through the new manager reaches the old one as a delivery: 1000 from the first read,
    // then 1000 + 40 = 1040. The old component must still exist for this, although Instance
    // already gives the new one.
    EXPECT_EQ(oldCoins, (std::vector<int>{1000, 1040}));
    EXPECT_EQ(oldManager->CurrentUserData().Money, 1040);
    EXPECT_EQ(FirebaseCloudFirestoreManager::Instance(), newManager);
}

TEST_F(CloudLifetimeTest, ASecondManagerInTheLoadedMenuRemovesItsOwnComponent) {
    FirebaseCloudFirestoreManager* first = LoadMenu();
    auto& second = CreateManager("SecondCloudDocument");
    // Taken before the frame, because the reference to the second component is no longer valid
    // once the manager has removed itself.
    engine::GameObject& secondObject = second.gameObject();
    engine.Frame();
    EXPECT_EQ(FirebaseCloudFirestoreManager::Instance(), first);
    // Just the component goes: its game object remains in the scene, and the first manager is
    // still the instance.
    EXPECT_EQ(engine::GameObject::Find("SecondCloudDocument"), &secondObject);
    EXPECT_EQ(secondObject.GetComponent<FirebaseCloudFirestoreManager>(), nullptr);
}

} // namespace
