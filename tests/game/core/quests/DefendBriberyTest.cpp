/*
 * Checks a coin defence in which the player and the rats collect coins and the counts decide the
 * end. A coin that meets a taker tagged "Player" credits one side through
 * DefendBriberyScoreManager::Instance(), chosen by the taker's layer, and then has its usual
 * pickup effect on the player's run. The manager shows both counts and, when the countdown ends,
 * starts the winning or losing sequence. CoinDefence can be built without a manager to show that a
 * coin works alone.
 */
#include <gtest/gtest.h>

#include <string>

#include "MiniGameYard.h"
#include "core/GlobalVariables.h"
#include "core/quests/DefendBriberyMoneyController.h"
#include "core/quests/DefendBriberyScoreManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/world/PickupYard.h"

using namespace engine;
using minigame_yard::MiniGameYard;

namespace {

// Tag and layer are independent here: the tag lets an object take a coin at all, and the layer
// says which side gets the credit.
constexpr int PlayerLayer = 11;
constexpr int RatLayer = 16;

// The coin defence's rules with its two count texts, and takers moved by hand.
struct CoinDefence : MiniGameYard {
    DefendBriberyScoreManager* score = nullptr;
    Text* mine = nullptr;
    Text* rats = nullptr;

    // Without a manager, score and both texts stay null, so such a test may only use Coin, Taker
    // and the yard itself.
    explicit CoinDefence(bool withManager = true) {
        if (!withManager) return;
        Engine::BuildScope scope;
        score = &GameObject::Create("Rules").AddComponent<DefendBriberyScoreManager>();
        MiniGameYard::Frame(*score);
        score->winCinematic = Ref<GameObject>(win);
        score->loseCinematic = Ref<GameObject>(lose);
        score->finishCanvasAnimator = Ref<Animator>(finish);
        mine = &GameObject::Create("Mine").AddComponent<Text>();
        rats = &GameObject::Create("Rats").AddComponent<Text>();
        score->myScoreText = Ref<Text>(mine);
        score->ratsScoreText = Ref<Text>(rats);
    }

    // A pickup worth 10, which is what the player's life gains from it as long as there is room.
    DefendBriberyMoneyController& Coin(Vector3 at) {
        return pickup_yard::MakePickup<DefendBriberyMoneyController>(::ObjectType::MoneyCoin, 10, at);
    }
    // Kinematic, so it stays where it is put, while its sphere and body let the coin's trigger
    // notice it.
    GameObject& Taker(const char* tag, int layer, Vector3 at) {
        Engine::BuildScope scope;
        GameObject& taker = GameObject::Create("Taker");
        taker.SetTag(tag);
        taker.SetLayer(layer);
        taker.transform().SetPosition(at);
        taker.AddComponent<SphereCollider>().radius = 0.3f;
        taker.AddComponent<Rigidbody>().isKinematic = true;
        return taker;
    }
};

} // namespace

TEST(DefendBriberyScoreManager, AtTheEndMoreCoinsForTheRatsLoseAndATieWins) {
    struct Row {
        int mine;
        int rats;
        bool won;
    };
    // The ties are the edge of the rule: 4 against 4 and 0 against 0 both win, so only a strictly
    // larger count for the rats loses.
    for (const Row& row : {Row{4, 4, true}, Row{3, 4, false}, Row{5, 4, true}, Row{0, 0, true}}) {
        SCOPED_TRACE(std::to_string(row.mine) + " against " + std::to_string(row.rats));
        CoinDefence yard;
        yard.score->SetMyScore(row.mine);
        yard.score->SetRatScore(row.rats);
        // 0.1 s is five steps of 0.02 s. The first step leaves the game running with its texts
        // written, and the ten after it carry it past the end.
        yard.score->minigameDuration = 0.1f;
        yard.score->SetStarted(true);
        yard.Steps(1);
        EXPECT_EQ(yard.mine->text, std::to_string(row.mine));
        EXPECT_EQ(yard.rats->text, std::to_string(row.rats));
        EXPECT_TRUE(yard.score->doOnce);
        yard.Steps(10);
        EXPECT_FALSE(yard.score->doOnce);
        EXPECT_FALSE(yard.score->Started());
        EXPECT_TRUE(yard.finish->gameObject().activeSelf());
        EXPECT_EQ(yard.win->activeSelf(), row.won);
        EXPECT_EQ(yard.lose->activeSelf(), !row.won);
        EXPECT_TRUE(yard.score->IsInvoking("LoadVigilonMode"));
        // Long enough for the pending call to come due, and the frames after it let the load
        // finish.
        yard.Seconds(8.1);
        yard.engine.RunFrames(20);
        EXPECT_TRUE(yard.InMainGame());
    }
}

TEST(DefendBriberyMoneyController, ARatsCoinCountsForTheRatsAndStillWorksOnThePlayersRunAlsoBeforeTheStart) {
    CoinDefence yard;
    // Life is global and survives from earlier tests, so it is set here, low enough for the coin's
    // 10 to show as 60.
    GlobalVariables::Life = 50;
    DefendBriberyMoneyController& coin = yard.Coin({0.0f, 0.0f, 0.0f});
    // Watches the coin's object. Once the coin has gone, the reference coin must not be used.
    const Ref<GameObject> coinObject(coin.gameObject());
    yard.Taker("Player", RatLayer, {0.2f, 0.0f, 0.0f});
    yard.Steps(2);
    EXPECT_FALSE(yard.score->Started());
    EXPECT_EQ(yard.score->RatScore(), 1);
    EXPECT_EQ(yard.score->MyScore(), 0);
    EXPECT_TRUE(coin.WasTaked());
    EXPECT_EQ(GlobalVariables::Life, 60) << "the coin's common effect goes to the player's run";
    yard.Seconds(2.1);
    EXPECT_FALSE(coinObject) << "the coin goes";

    // Ten units away, out of reach of the rat that is still standing at the first coin.
    DefendBriberyMoneyController& second = yard.Coin({10.0f, 0.0f, 0.0f});
    yard.Taker("Player", PlayerLayer, {10.0f, 0.0f, 0.2f});
    yard.Steps(2);
    EXPECT_EQ(yard.score->MyScore(), 1);
    EXPECT_EQ(yard.score->RatScore(), 1);
    EXPECT_TRUE(second.WasTaked());
}

TEST(DefendBriberyMoneyController, AnObjectWithoutTheTagChangesNothingAndWithoutAManagerOnlyTheCreditIsSkipped) {
    {
        CoinDefence yard;
        DefendBriberyMoneyController& coin = yard.Coin({0.0f, 0.0f, 0.0f});
        yard.Taker("Untagged", RatLayer, {0.2f, 0.0f, 0.0f});
        yard.Taker("Untagged", PlayerLayer, {-0.2f, 0.0f, 0.0f});
        yard.Steps(3);
        EXPECT_EQ(yard.score->RatScore(), 0);
        EXPECT_EQ(yard.score->MyScore(), 0);
        EXPECT_FALSE(coin.WasTaked());
        // The collider stays on, so the coin can still be taken by someone who has the tag.
        EXPECT_TRUE(coin.collider->enabled());
    }
    {
        CoinDefence yard(false);
        // With life already at 100, the coin shows in the score instead, which rises by 100. The
        // score is global too, so it is compared with its value from before.
        GlobalVariables::Life = 100;
        const int score = GlobalVariables::Score;
        DefendBriberyMoneyController& coin = yard.Coin({0.0f, 0.0f, 0.0f});
        yard.Taker("Player", RatLayer, {0.2f, 0.0f, 0.0f});
        yard.Steps(2);
        // The managers of earlier yards must have withdrawn themselves from Instance(), or the
        // coin would credit one that no longer exists.
        EXPECT_EQ(DefendBriberyScoreManager::Instance(), nullptr);
        EXPECT_TRUE(coin.WasTaked()) << "the base's handler still runs";
        EXPECT_EQ(GlobalVariables::Score, score + 100);
    }
}

TEST(DefendBriberyScoreManager, ASecondManagerRemovesItselfAndTheCoinsCreditTheFirst) {
    CoinDefence yard;
    DefendBriberyScoreManager* second = nullptr;
    {
        Engine::BuildScope scope;
        second = &GameObject::Create("SecondRules").AddComponent<DefendBriberyScoreManager>();
    }
    // The second manager destroys itself, so it is followed through a Ref and not through the
    // plain pointer.
    const Ref<DefendBriberyScoreManager> secondRef(second);
    yard.engine.Frame();
    EXPECT_FALSE(secondRef);
    // The second manager must neither take over Instance() nor clear it on its way out.
    EXPECT_EQ(DefendBriberyScoreManager::Instance(), yard.score);
}
