/*
 * Steps a coin spawner through frames and checks when, where and how many pickups it places. A
 * SpawnYard holds the player, the spawner and the parent for new pickups; tests add places to it
 * and advance the clock. Each frame the spawner's timer grows, and once it is past the wait a
 * place is chosen, by a draw or by the current quest. The place must be free and less than 60
 * units from the player, or the timer simply runs on. Global flags and the random seed are shared
 * state, so the yard sets them up before anything else.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/GlobalVariables.h"
#include "core/quests/QuestManager.h"
#include "engine/Random.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "game/world/PickupYard.h"
#include "player/PlayerBehaviour.h"
#include "world/CoinsSpawn.h"

using namespace engine;
using pickup_yard::MakePlace;
using pickup_yard::RegisterPickupTemplate;

namespace {

// A player at the origin and a spawner whose places the test adds.
struct SpawnYard {
    Engine engine;
    CoinsSpawn* spawner = nullptr;
    Transform* parent = nullptr;
    // Registered after the engine and before the constructor body, as members are initialised in
    // order; the returned name is what a place takes as its recipe.
    std::string money = RegisterPickupTemplate(::ObjectType::MoneyCoin);
    std::string beer = RegisterPickupTemplate(::ObjectType::BeerCoin);

    SpawnYard() {
        GlobalVariables::RestarVariables();
        // A fixed seed makes the drawn places the same on each run.
        Random::InitState(5);
        // Stays at the origin, so a place's distance is simply the length of its position.
        GameObject::Create("Player").AddComponent<PlayerBehaviour>();
        parent = &GameObject::Create("CoinsParent").transform();
        Engine::BuildScope scope;
        spawner = &GameObject::Create("CoinsSpawn").AddComponent<CoinsSpawn>();
        spawner->coinParent = parent;
    }
    // Places keep the order in which they are added, which decides what counts as the first beer
    // place.
    SpawnPointInformation& Add(Vector3 at, const std::string& recipe) {
        SpawnPointInformation& place = MakePlace(at, recipe);
        spawner->spawnPoints.emplace_back(place);
        return place;
    }
    // A quarter of a second is exact in binary, so sums such as 20 * 0.25 = 5.0 carry no rounding
    // and the strict limits can be tested on the edge.
    void Frames(int count, double delta = 0.25) {
        for (int i = 0; i < count; ++i) engine.Frame(delta);
    }
    // Counts what lies under the parent, independently of the count the spawner keeps itself.
    int Placed() const { return parent->childCount(); }
};

} // namespace

TEST(CoinsSpawnPlacing, WaitsStrictlyMoreThanFiveSecondsThenPlacesUnderTheParent) {
    SpawnYard yard;
    SpawnPointInformation& place = yard.Add({5, 0, 0}, yard.money);
    yard.Frames(20);  // exactly 5.0 s
    EXPECT_EQ(yard.Placed(), 0);
    // The 21st frame brings the timer to 5.25, the first value above 5.
    yard.Frames(1);
    ASSERT_EQ(yard.Placed(), 1);
    EXPECT_EQ(yard.spawner->CurrentCoinCount(), 1);
    // The timer starts again from 0; the 0.25 beyond the wait is not carried over.
    EXPECT_FLOAT_EQ(yard.spawner->currentTimeToSpawn, 0.0f);
    GameObject* pickup = place.ObjectIntoSpawn();
    ASSERT_NE(pickup, nullptr);
    EXPECT_EQ(&pickup->transform(), yard.parent->GetChild(0));
    EXPECT_EQ(pickup->transform().position(), (Vector3{5, 0, 0}));
    EXPECT_EQ(place.MoneyController(), pickup->GetComponent<MoneyController>());
    EXPECT_EQ(place.ObjectType(), ::ObjectType::MoneyCoin);
}

TEST(CoinsSpawnPlacing, StopsAtTheLimitOfTenOrTwentyWithTheUpgrade) {
    for (bool moreCoins : {false, true}) {
        SCOPED_TRACE(moreCoins);
        SpawnYard yard;
        // Set after the yard is built, since its constructor resets the global variables.
        GlobalVariables::UseMoreCoins = moreCoins;
        // Thirty places, all within range, are more than either limit, so it is the limit and not
        // a lack of places that stops the spawner.
        for (int i = 0; i < 30; ++i) yard.Add({static_cast<float>(i), 0, 3}, yard.money);
        // Shorter than one frame, so a placement can be tried on every frame.
        yard.spawner->timeToSpawnCoin = 0.1f;
        const int limit = moreCoins ? 20 : 10;
        // Pickups in reach of nobody expire and are replaced; never more than the limit live.
        int most = 0;
        for (int i = 0; i < 400; ++i) {
            yard.Frames(1);
            int live = 0;
            // A retired pickup can still be found in the scene but no longer counts, so it must be
            // left out to match the spawner's count.
            for (MoneyController* pickup : yard.engine.FindAll<MoneyController>()) live += !pickup->retired;
            ASSERT_EQ(live, yard.spawner->CurrentCoinCount());
            most = std::max(most, live);
        }
        EXPECT_EQ(yard.spawner->coinSpawnLimit, limit);
        // Equality also proves that the limit was reached, not just respected.
        EXPECT_EQ(most, limit);
    }
}

TEST(CoinsSpawnPlacing, TheTimerGrowsWhileTheGameDoesNotPlaySoTheFirstPlayingFramePlaces) {
    SpawnYard yard;
    yard.Add({5, 0, 0}, yard.money);
    GlobalVariables::GameIsPlaying = false;
    yard.Frames(40);
    EXPECT_EQ(yard.Placed(), 0);
    // 40 * 0.25 = 10.0: the timer is not capped at the 5 second wait.
    EXPECT_FLOAT_EQ(yard.spawner->currentTimeToSpawn, 10.0f);
    GlobalVariables::GameIsPlaying = true;
    yard.Frames(1);
    EXPECT_EQ(yard.Placed(), 1);
}

TEST(CoinsSpawnPlacing, AnOccupiedOrFarPlaceCreatesNothingAndKeepsTheTimer) {
    struct Case {
        const char* name;
        Vector3 at;
        bool occupied;
    };
    // The range is strict: exactly 60 is too far, 59.9 is near enough.
    for (const Case& c : {Case{"sixty units away", {60, 0, 0}, false}, Case{"occupied", {5, 0, 0}, true},
                          Case{"just within", {59.9f, 0, 0}, false}}) {
        SCOPED_TRACE(c.name);
        SpawnYard yard;
        SpawnPointInformation& place = yard.Add(c.at, yard.money);
        GameObject& already = GameObject::Create("Lying");
        // This object is not under the parent, so Placed stays 0 unless the spawner adds one of
        // its own.
        if (c.occupied) place.SetObjectIntoSpawn(already);
        // 24 frames make 6.0 seconds. The wait is over from frame 21 on, so four attempts fail,
        // and a timer reset by any of them would not read 6.0 below.
        yard.Frames(24);
        const bool placed = !c.occupied && c.at.x < 60.0f;
        EXPECT_EQ(yard.Placed(), placed ? 1 : 0);
        if (!placed) {
            EXPECT_FLOAT_EQ(yard.spawner->currentTimeToSpawn, 6.0f);
        }
    }
}

TEST(CoinsSpawnChoice, ABeerQuestWithTheArrowHiddenTakesTheFirstFreeBeerPlaceThenTheDrawnOne) {
    SpawnYard yard;
    QuestManager& quests = GameObject::Create("QuestManager").AddComponent<QuestManager>();
    auto quest = std::make_shared<Quest>();
    quest->ObjectType = ::ObjectType::BeerCoin;
    // There is no arrow in this scene, which counts as hidden.
    quests.SetCurrentQuest(quest);  // no quest running: the last one's kind steers the choice
    std::vector<SpawnPointInformation*> places;
    // Beer lies at 2 and 4 among money places, so taking 2 first and then 4 shows the list order
    // at work.
    for (int i = 0; i < 6; ++i)
        places.push_back(&yard.Add({static_cast<float>(i), 0, 5}, i == 2 || i == 4 ? yard.beer : yard.money));
    yard.spawner->timeToSpawnCoin = 0.1f;

    // A drawn place that is occupied places nothing that frame, whatever the quest.
    for (int i = 0; i < 20 && yard.Placed() < 1; ++i) yard.Frames(1);
    EXPECT_NE(places[2]->ObjectIntoSpawn(), nullptr);
    // Place 2 is taken now, so the search for a free beer place goes on to 4. Several frames are
    // allowed because a draw that hits an occupied place is wasted.
    for (int i = 0; i < 20 && yard.Placed() < 2; ++i) yard.Frames(1);
    EXPECT_NE(places[4]->ObjectIntoSpawn(), nullptr);
    EXPECT_EQ(yard.Placed(), 2);
    // Both beer places taken: the drawn free place is used.
    yard.Frames(20);
    EXPECT_GT(yard.Placed(), 2);
    int beers = 0;
    for (MoneyController* pickup : yard.engine.FindAll<MoneyController>()) beers += pickup->ObjectType() == ::ObjectType::BeerCoin;
    // The pickups added since then came from money places, as both beer places were still
    // occupied.
    EXPECT_EQ(beers, 2);
}

TEST(CoinsSpawnChoice, TheFirstBeerPlaceOutOfRangeStopsEveryPlacementWhileTheArrowIsHidden) {
    SpawnYard yard;
    QuestManager& quests = GameObject::Create("QuestManager").AddComponent<QuestManager>();
    auto quest = std::make_shared<Quest>();
    quest->ObjectType = ::ObjectType::BeerCoin;
    quests.SetCurrentQuest(quest);
    // Beyond 60 units. It is the first free beer place, so it is picked time and again and refused
    // for its distance, and the money place in reach never gets a turn.
    yard.Add({0, 0, 70}, yard.beer);
    yard.Add({0, 0, 5}, yard.money);
    yard.spawner->timeToSpawnCoin = 0.1f;
    yard.Frames(40);
    EXPECT_EQ(yard.Placed(), 0);

    // Once the arrow shows, the draw stands.
    GameObject& arrow = GameObject::Create("Arrow");
    MeshRenderer& look = arrow.AddComponent<MeshRenderer>();
    QuestDirectionIndicatorManager& indicator = arrow.AddComponent<QuestDirectionIndicatorManager>();
    // The indicator needs a renderer and a target before it is handed to the quest manager; the
    // arrow serves as its own target.
    indicator.arrowMeshRenderer = look;
    indicator.objectToLookAt = arrow;
    quests.questDirectionIndicatorManager = indicator;
    yard.Frames(40);
    // One is the most there can be: the money place is then occupied and the beer place is still
    // too far.
    EXPECT_EQ(yard.Placed(), 1);
}

TEST(CoinsSpawnChoice, EmptyPlacesAndPlacesWithoutATemplateAreNeverChosen) {
    SpawnYard yard;
    // The timer runs out with an empty list, where there is no index to draw.
    yard.Frames(40);
    EXPECT_EQ(yard.Placed(), 0);
    // No template was registered under this name, so nothing can be created and the count must not
    // rise either.
    yard.Add({3, 0, 0}, "Pickups/NoSuchThing");
    yard.Frames(40);
    EXPECT_EQ(yard.Placed(), 0);
    EXPECT_EQ(yard.spawner->CurrentCoinCount(), 0);
}

TEST(CoinsSpawnRegistration, ASecondSpawnerRemovesItselfAndTheFirstStays) {
    SpawnYard yard;
    GameObject& second = GameObject::Create("Second");
    second.AddComponent<CoinsSpawn>();
    yard.Frames(1);
    EXPECT_EQ(CoinsSpawn::Instance(), yard.spawner);
    // Removal takes effect within the frame and takes the component, not its object.
    EXPECT_EQ(second.GetComponent<CoinsSpawn>(), nullptr);
    // The count of the registered one never falls below 0.
    yard.spawner->SetCurrentCoinCount(yard.spawner->CurrentCoinCount() - 1);
    // The count was 0, so the call asked for -1 and was held at 0.
    EXPECT_EQ(yard.spawner->CurrentCoinCount(), 0);
}

TEST(CoinsSpawnFill, FillSpawnPointsTakesEveryPlaceOfTheSceneInSearchOrder) {
    SpawnYard yard;
    // Made without yard.Add, so the spawner knows nothing of these places until it searches the
    // scene.
    SpawnPointInformation& a = MakePlace({1, 0, 0}, yard.money);
    SpawnPointInformation& b = MakePlace({2, 0, 0}, yard.beer);
    GameObject::Create("Other");
    // The method is called by its name as text, so renaming it would not be caught by the
    // compiler.
    yard.spawner->gameObject().SendMessage("FillSpawnPoints");
    // "Other" has no spawn place and must not leave an empty entry.
    ASSERT_EQ(yard.spawner->spawnPoints.size(), 2u);
    EXPECT_EQ(yard.spawner->spawnPoints[0].Get(), &a);
    EXPECT_EQ(yard.spawner->spawnPoints[1].Get(), &b);
    EXPECT_EQ(b.ObjectType(), ::ObjectType::BeerCoin);
}
