/*
 * Runs MoneyController through whole engine frames. Each test builds a PlayerYard, adds pickups
 * from pickup_yard, advances time and reads the outcome from GlobalVariables, the quest, the
 * spawner and the pickup's own parts. A pickup at the origin is taken within a few steps, while
 * one at Away is left to its timers and the quest. GlobalVariables is static state shared with the
 * game code, so the tests write the values they need after building the yard and before the frames
 * that use them.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/GlobalVariables.h"
#include "core/quests/QuestManager.h"
#include "engine/physics/Rigidbody.h"
#include "game/player/PlayerYard.h"
#include "game/world/PickupYard.h"
#include "presentation/CameraDrunk.h"
#include "presentation/PostProcessingManager.h"
#include "world/CoinsSpawn.h"

using namespace engine;
using pickup_yard::MakePickup;
using player_yard::MakeClip;
using player_yard::PlayerYard;

namespace {

constexpr Vector3 Away{20.0f, 0.0f, 0.0f};  // out of the player's reach

// A running normal quest of `kind` on a quest giver of the yard.
QuestManager& RunQuest(::ObjectType kind, int required = 5) {
    // Each call creates another manager object, so a test calls this once per yard. With the
    // default of 5 required objectives, one taken pickup advances the quest without reaching its
    // goal.
    QuestManager& quests = GameObject::Create("QuestManager").AddComponent<QuestManager>();
    auto quest = std::make_shared<Quest>();
    quest->ObjectType = kind;
    quest->RequiredObjetives = required;
    quests.SetCurrentQuest(quest);
    quests.SetIsDoingQuest(true);
    return quests;
}

struct LifeCase {
    int life;
    int maxLife;
    int value;
    // Raises the points by half: value 10 gives 150 instead of 100, and value 25 gives 25 x 10 x
    // 1.5 = 375.
    bool moreHPPoints;
    ::ObjectType kind;
    int lifeAfter;
    // Points are 10 per unit of value, counted on the whole pickup and not just on the part that
    // did not fit: 140 + 20 passes 150 by 10, yet scores 20 x 10 = 200.
    int scoreAfter;
};

} // namespace

TEST(PickupTake, HealsBelowTheMaximumAndScoresTheRest) {
    const LifeCase cases[] = {
        {89, 100, 10, false, ::ObjectType::MoneyCoin, 99, 0},      // still below: heals only
        {90, 100, 10, false, ::ObjectType::MoneyCoin, 100, 100},   // 100 is not below 100
        {90, 100, 10, true, ::ObjectType::MoneyCoin, 100, 150},
        {100, 100, 10, false, ::ObjectType::BurgerCoin, 100, 100},  // at the maximum, whatever the kind
        {100, 100, 25, true, ::ObjectType::IceCreamCoin, 100, 375},
        {140, 150, 20, false, ::ObjectType::DonutCoin, 150, 200},
    };
    for (const LifeCase& c : cases) {
        SCOPED_TRACE(c.life);
        // A new yard for each case, built before the globals are written. The expected scores are
        // absolute and the loop never sets Score, so it has to start at 0 every time.
        PlayerYard yard;
        GlobalVariables::Life = c.life;
        GlobalVariables::MaxLife = c.maxLife;
        GlobalVariables::UseMoreHPPoints = c.moreHPPoints;
        MoneyController& pickup = MakePickup(c.kind, c.value);
        // The clip must still be playing after the two steps, when yard.sfx is checked.
        pickup.audioClip = MakeClip("Coin", 0.3f);
        yard.Steps(2);
        EXPECT_EQ(GlobalVariables::Life, c.lifeAfter);
        EXPECT_EQ(GlobalVariables::Score, c.scoreAfter);
        EXPECT_TRUE(pickup.WasTaked());
        // The pickup can still be read after it was taken because its object stays for two more
        // seconds; only the collider and the renderer go off at once.
        EXPECT_TRUE(pickup.retired);
        EXPECT_FALSE(pickup.collider->enabled());
        EXPECT_FALSE(pickup.meshRenderer->enabled());
        EXPECT_TRUE(yard.sfx->isPlaying()) << "the pickup's sound on the player's effects";
    }
}

// The order matters: healing is decided on life 95, before the hit lowers it, so the points for
// reaching the maximum are still earned.
TEST(PickupTake, ABookHealsOrScoresThenHurts) {
    PlayerYard yard;
    GlobalVariables::Life = 95;
    MakePickup(::ObjectType::BookCoin, 10);
    yard.Steps(2);
    // 95 + 10 reaches the maximum: life 100 and 100 points, then the hit takes its damage.
    EXPECT_EQ(GlobalVariables::Score, 100);
    // Uses the game's own damage constant, so a rebalanced DamageFactor does not break this test.
    EXPECT_EQ(GlobalVariables::Life, 100 - GlobalVariables::DamageFactor);
}

TEST(PickupTake, BeerSwaysTheCameraWeedAlsoSwitchesToTheHighLookOthersDoNeither) {
    struct Case {
        ::ObjectType kind;
        bool drunk;
        bool high;
    };
    for (const Case& c : {Case{::ObjectType::BeerCoin, true, false}, Case{::ObjectType::WeedCoin, true, true},
                          Case{::ObjectType::BurgerCoin, false, false}}) {
        SCOPED_TRACE(ObjectTypeNames[static_cast<std::size_t>(c.kind)]);
        PlayerYard yard;
        CameraDrunk& sway = GameObject::Create("Camera").AddComponent<CameraDrunk>();
        GameObject& normal = GameObject::Create("NormalLook");
        GameObject& high = GameObject::Create("HighLook");
        // Starts with the normal look on and the high one off, so a switch made by the weed pickup
        // shows in both objects.
        high.SetActive(false);
        PostProcessingManager& looks = GameObject::Create("PostProcessing").AddComponent<PostProcessingManager>();
        looks.normalPP = normal;
        looks.highPP = high;
        // The camera and both looks run for one step before a pickup exists, so what is checked
        // below comes from taking it.
        yard.Steps(1);

        MakePickup(c.kind);
        yard.Steps(2);
        EXPECT_EQ(sway.isDrunk, c.drunk);
        EXPECT_FLOAT_EQ(sway.levelOfDrunk, c.drunk ? 0.5f : 0.0f);
        EXPECT_EQ(high.activeSelf(), c.high);
        // Exactly one of the two looks may be active at a time.
        EXPECT_EQ(normal.activeSelf(), !c.high);
    }
}

TEST(PickupTake, OnlyAColliderTaggedPlayerTakesIt) {
    PlayerYard yard;
    // Takes the player 50 units away from the pickup, so only the stranger can touch it.
    yard.player->transform().SetPosition({-30.0f, 0.0f, 0.0f});
    GlobalVariables::Life = 50;
    MoneyController& pickup = MakePickup(::ObjectType::MoneyCoin, 10, Away);
    GameObject& stranger = GameObject::Create("Stranger");
    stranger.transform().SetPosition(Away);
    // Centred on the pickup, this sphere lies well inside the trigger's radius of 0.7, so the
    // refusal below is due to the missing tag and not to a missed contact.
    stranger.AddComponent<SphereCollider>().radius = 0.5f;
    stranger.AddComponent<Rigidbody>().isKinematic = true;
    yard.Steps(3);
    EXPECT_FALSE(pickup.WasTaked());
    EXPECT_EQ(GlobalVariables::Life, 50);

    // Any object tagged "Player" will do, whatever else it is.
    stranger.SetTag("Player");
    // Changing the tag during an overlap is not enough for this test: 3 units is more than the
    // radii 0.7 + 0.5 = 1.2, so the contact ends and the return makes a new one under the new tag.
    stranger.transform().SetPosition(Away + Vector3{3.0f, 0.0f, 0.0f});
    yard.Steps(2);
    stranger.transform().SetPosition(Away);
    yard.Steps(2);
    EXPECT_TRUE(pickup.WasTaked());
    EXPECT_EQ(GlobalVariables::Life, 60);
}

TEST(PickupTake, CountsForTheRunningQuestOfItsKindOnly) {
    PlayerYard yard;
    QuestManager& quests = RunQuest(::ObjectType::BurgerCoin);
    MakePickup(::ObjectType::HotDogCoin);
    yard.Steps(2);
    EXPECT_EQ(quests.CurrentQuest()->CurrentObjetivesReached, 0);
    MakePickup(::ObjectType::BurgerCoin);
    yard.Steps(2);
    EXPECT_EQ(quests.CurrentQuest()->CurrentObjetivesReached, 1);
}

TEST(PickupLife, BlinksOnlyAfterTenSecondsAndRetiresFiveSecondsLaterOnce) {
    PlayerYard yard;
    CoinsSpawn& spawner = GameObject::Create("CoinsSpawn").AddComponent<CoinsSpawn>();
    spawner.timeToSpawnCoin = 1e9f;  // it places nothing here
    // Starting from 3 makes the number of decrements visible: one retirement leaves 2, a second
    // one would leave 1.
    spawner.SetCurrentCoinCount(3);
    MoneyController& pickup = MakePickup(::ObjectType::DonutCoin, 10, Away);
    SpawnPointInformation& place = pickup_yard::MakePlace(Away, "");
    place.Record(pickup.gameObject());
    // The plain reference `pickup` must not be used once the object is destroyed; this Ref can
    // still be asked and then tests false.
    const Ref<GameObject> object(pickup.gameObject());

    // Steps of 0.25 have an exact binary form, so 40 of them add up to 10.0 with no rounding and
    // the test can check the very edge.
    for (int i = 0; i < 40; ++i) yard.engine.Frame(0.25);  // exactly 10.0 s
    EXPECT_TRUE(pickup.meshRenderer->enabled());
    EXPECT_FLOAT_EQ(pickup.currentSecondsToDestroy, 0.0f);
    yard.engine.Frame(0.25);
    EXPECT_FALSE(pickup.meshRenderer->enabled()) << "the first blink";
    yard.engine.Frame(0.25);
    EXPECT_TRUE(pickup.meshRenderer->enabled());

    // 5 s of blinking retire it; the frame step runs on until removal and retires nothing more.
    for (int i = 0; i < 17; ++i) yard.engine.Frame(0.25);
    // The two blink frames and these 17 make 19 x 0.25 = 4.75 s, one frame short of the 5 s; the
    // next frame completes them.
    EXPECT_FALSE(pickup.retired);
    yard.engine.Frame(0.25);
    EXPECT_TRUE(pickup.retired);
    EXPECT_FALSE(pickup.collider->enabled());
    EXPECT_FALSE(pickup.meshRenderer->enabled());
    EXPECT_EQ(spawner.CurrentCoinCount(), 2);

    // The place stays occupied for the 2 s until the object goes.
    for (int i = 0; i < 7; ++i) yard.engine.Frame(0.25);
    // 7 x 0.25 = 1.75 s after retiring, so the object is still there; the eighth frame reaches 2.0
    // s and removes it, which also frees the place.
    EXPECT_TRUE(object);
    EXPECT_TRUE(place.IsOccupied());
    EXPECT_EQ(spawner.CurrentCoinCount(), 2);
    yard.engine.Frame(0.25);
    EXPECT_FALSE(object);
    EXPECT_FALSE(place.IsOccupied());
    EXPECT_EQ(spawner.CurrentCoinCount(), 2);
}

TEST(PickupLife, ATakenPlaceStaysOccupiedTwoSeconds) {
    PlayerYard yard;
    MoneyController& pickup = MakePickup(::ObjectType::MoneyCoin);
    SpawnPointInformation& place = pickup_yard::MakePlace(Vector3::Zero(), "");
    place.Record(pickup.gameObject());
    yard.engine.Frame(0.25);
    // The two seconds are counted from this frame, so the test stops here if the pickup was not
    // taken in it.
    ASSERT_TRUE(pickup.WasTaked());
    for (int i = 0; i < 7; ++i) yard.engine.Frame(0.25);
    EXPECT_TRUE(place.IsOccupied());
    yard.engine.Frame(0.25);
    EXPECT_FALSE(place.IsOccupied());
}

TEST(PickupLife, AnEvolutionStandsTheTimersAndTheIdleAnimation) {
    PlayerYard yard;
    MoneyController& pickup = MakePickup(::ObjectType::BananaCoin, 10, Away);
    for (int i = 0; i < 20; ++i) yard.engine.Frame(0.25);
    EXPECT_FLOAT_EQ(pickup.currentSecondsToWarning, 5.0f);
    EXPECT_FLOAT_EQ(pickup.animator->speed, 1.0f);

    GlobalVariables::IsEvolving = true;
    // 80 x 0.25 = 20 s is longer than the 10 + 5 s a pickup lasts, so a timer that kept running
    // would have retired it by now.
    for (int i = 0; i < 80; ++i) yard.engine.Frame(0.25);
    EXPECT_FLOAT_EQ(pickup.currentSecondsToWarning, 5.0f);
    EXPECT_FLOAT_EQ(pickup.animator->speed, 0.0f);
    EXPECT_TRUE(pickup.meshRenderer->enabled());
    EXPECT_FALSE(pickup.retired);

    GlobalVariables::IsEvolving = false;
    yard.engine.Frame(0.25);
    // The timer goes on from 5.0 by a single frame: it neither starts again nor catches up on the
    // 20 s of the evolution.
    EXPECT_FLOAT_EQ(pickup.currentSecondsToWarning, 5.25f);
    EXPECT_FLOAT_EQ(pickup.animator->speed, 1.0f);
}

TEST(PickupMarker, ShowsWhileANormalQuestOfItsKindRunsAndOffersItselfToTheArrow) {
    PlayerYard yard;
    QuestManager& quests = RunQuest(::ObjectType::PineappleCoin);
    GameObject& arrow = GameObject::Create("Arrow");
    MeshRenderer& look = arrow.AddComponent<MeshRenderer>();
    // Turned off first, so finding it enabled later shows that the matching pickup switched the
    // arrow on.
    look.SetEnabled(false);
    QuestDirectionIndicatorManager& indicator = arrow.AddComponent<QuestDirectionIndicatorManager>();
    indicator.arrowMeshRenderer = look;
    quests.questDirectionIndicatorManager = indicator;

    MoneyController& match = MakePickup(::ObjectType::PineappleCoin, 10, Away);
    // Nearer than the match, at 10 units against 20, but of another kind. The closest distance
    // checked below must therefore be 20 and not 10.
    MoneyController& other = MakePickup(::ObjectType::BananaCoin, 10, {0.0f, 0.0f, 10.0f});
    EXPECT_FALSE(match.questIndicator->activeSelf()) << "hidden at creation";
    yard.engine.Frame();
    EXPECT_TRUE(match.questIndicator->activeSelf());
    EXPECT_FALSE(other.questIndicator->activeSelf());
    EXPECT_EQ(indicator.ObjectToLookAt(), &match.gameObject());
    EXPECT_TRUE(look.enabled());
    EXPECT_FLOAT_EQ(quests.CurrentDistanceClosestToPlayer(), 20.0f);

    // The quest ends: the marker goes and the pickup releases the arrow.
    quests.SetIsDoingQuest(false);
    yard.engine.Frame();
    EXPECT_FALSE(match.questIndicator->activeSelf());
    EXPECT_FALSE(look.enabled());
}
