/*
 * Plays short races against rats and checks who wins, how the racers are ranked and what follows
 * the finish. The race manager sits on the finish line's own object, whose trigger reports
 * arrivals, and it sorts racePlayers in place by distance to the finish. A win needs both first
 * place and canWin, which a rat clears by touching the line. The race ends when the player arrives
 * or the duration is used up. Tests move the racers by hand and run physics steps, since ranking
 * and arrivals are only seen there.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MiniGameYard.h"
#include "core/quests/CatchBriberyManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

using namespace engine;
using minigame_yard::MiniGameYard;

namespace {

// The rats are put on layer 12, so the layer tells the player from them at the line.
constexpr int PlayerLayer = 11;

// The race: a finish line along x at z = 0, 20 wide and 1 deep, with its manager, and racers
// moved by hand. A racer is a small sphere on a kinematic body, so that the line sees it.
struct Race : MiniGameYard {
    CatchBriberyManager* race = nullptr;
    GameObject* finishLine = nullptr;

    Race() {
        Engine::BuildScope scope;
        finishLine = &GameObject::Create("Finish");
        BoxCollider& line = finishLine->AddComponent<BoxCollider>();
        line.isTrigger = true;
        // Centred on the origin, the box reaches from z = -0.5 to 0.5. A racer of radius 0.3
        // therefore touches it once its centre is less than 0.8 away in z, within the line's
        // width.
        line.size = {20.0f, 4.0f, 1.0f};
        race = &finishLine->AddComponent<CatchBriberyManager>();
        MiniGameYard::Frame(*race);
        race->winCinematic = Ref<GameObject>(win);
        race->loseCinematic = Ref<GameObject>(lose);
        race->finishCanvasAnimator = Ref<Animator>(finish);
        race->positionInRaceText = Ref<Text>(GameObject::Create("Place").AddComponent<Text>());
        // The line switches itself off at the finish, and its manager with it, yet the delayed
        // return to the main game must still come.
        race->objectsToDeactivateOnFinish.emplace_back(*finishLine);
    }

    GameObject& Racer(const std::string& name, Vector3 at, int layer) {
        Engine::BuildScope scope;
        GameObject& racer = GameObject::Create(name);
        racer.SetLayer(layer);
        racer.transform().SetPosition(at);
        racer.AddComponent<SphereCollider>().radius = 0.3f;
        racer.AddComponent<Rigidbody>().isKinematic = true;
        // Racers enter the list in the order of the calls, which decides the places of those at
        // equal distance. The 0.0f is only a start value for the distance.
        race->racePlayers.push_back({Ref<Transform>(racer.transform()), 0.0f});
        return racer;
    }
    // Adds the player to the ranking like a rat and also names him as the one whose place and
    // arrival count.
    GameObject& Player(Vector3 at) {
        GameObject& player = Racer("Gorvo", at, PlayerLayer);
        race->player = Ref<Transform>(player.transform());
        return player;
    }
    // Reads the names in the manager's current order, so at least one step must have run since the
    // last move. A destroyed racer keeps its entry and is listed as "<gone>".
    std::vector<std::string> Ranking() const {
        std::vector<std::string> names;
        for (const CatchBriberyPlayer& racer : race->racePlayers)
            names.push_back(racer.PlayerTransform ? racer.PlayerTransform->gameObject().name() : "<gone>");
        return names;
    }
    // Looks at both sequences, so a race that showed both or neither counts as neither won nor
    // lost.
    bool Won() const { return win->activeSelf() && !lose->activeSelf(); }
    bool Lost() const { return lose->activeSelf() && !win->activeSelf(); }
};

} // namespace

TEST(CatchBriberyManager, TheRaceEndsWithTheRightSequence) {
    struct Row {
        const char* name;
        bool won;
    };
    // Each case sets the race up and brings it to its end.
    struct Case {
        // What the case is called and whether the player should win, compared after play has
        // returned.
        Row row;
        void (*play)(Race&);
    };
    const Case cases[] = {
        {{"a rat reaches the finish, then the player", false},
         [](Race& r) {
             GameObject& rat = r.Racer("PoliticianRat (2)", {5.0f, 0.0f, -3.0f}, 12);
             GameObject& player = r.Player({-5.0f, 0.0f, -3.0f});
             r.Steps(2);
             rat.transform().SetPosition({5.0f, 0.0f, 0.0f});
             r.Steps(2);
             EXPECT_FALSE(r.race->canWin);
             EXPECT_TRUE(r.race->doOnce) << "a rat does not end the race";
             rat.transform().SetPosition({5.0f, 0.0f, 8.0f});  // beyond the line, farther than the player
             r.Steps(2);
             // The player is 5.8 from the centre of the line and the rat 9.4, so he is first. The
             // loss that follows can only come from the cleared canWin.
             EXPECT_EQ(r.Ranking().front(), "Gorvo");
             player.transform().SetPosition({-5.0f, 0.0f, 0.0f});
             r.Steps(2);
         }},
        {{"the player arrives while a rat ranks nearer", false},
         [](Race& r) {
             // The rat stands just short of the line, the player comes in from far along it.
             r.Racer("PoliticianRat (1)", {0.0f, 0.0f, -1.2f}, 12);
             // Distance is measured to the middle of the line, not to its nearest edge. At (9, 0,
             // 0) the player touches the line but is still 9 away, while the rat is 1.2 away and
             // does not touch it, so he arrives second.
             GameObject& player = r.Player({9.0f, 0.0f, -3.0f});
             r.Steps(2);
             EXPECT_EQ(r.race->myPositionInRace, 2);
             player.transform().SetPosition({9.0f, 0.0f, 0.0f});
             r.Steps(2);
         }},
        {{"time runs out with the player first and no rat at the finish", true},
         [](Race& r) {
             r.Racer("PoliticianRat (1)", {0.0f, 0.0f, -9.0f}, 12);
             r.Player({0.0f, 0.0f, -4.0f});
             r.race->minigameDuration = 0.5f;
             r.race->SetStarted(true);
             // Thirty steps of 0.02 s are 0.6 s, a little more than the duration.
             r.Steps(30);
         }},
        {{"the player passes the line before the start", true},
         [](Race& r) {
             // SetStarted is not called in this case: an arrival ends the race whether or not the
             // countdown is running.
             GameObject& player = r.Player({0.0f, 0.0f, -3.0f});
             r.Racer("PoliticianRat (1)", {0.0f, 0.0f, -9.0f}, 12);
             r.Steps(2);
             player.transform().SetPosition({0.0f, 0.0f, 0.0f});
             r.Steps(2);
         }},
        {{"a killed rat whose body is gone ranks last", true},
         [](Race& r) {
             GameObject& rat = r.Racer("PoliticianRat (1)", {0.0f, 0.0f, -1.5f}, 12);
             r.Player({0.0f, 0.0f, -6.0f});
             r.Steps(2);
             EXPECT_EQ(r.Ranking().front(), "PoliticianRat (1)");
             Destroy(rat);
             // The frame lets the destruction take effect, so that the next step ranks a racer
             // whose Ref is already empty.
             r.engine.Frame();
             r.Steps(1);
             EXPECT_EQ(r.Ranking(), (std::vector<std::string>{"Gorvo", "<gone>"}));
             EXPECT_EQ(r.race->myPositionInRace, 1);
             // A duration of zero ends the race at the next step, although it was not started.
             r.race->minigameDuration = 0.0f;
             r.Steps(1);
         }},
        {{"every racer gone", false},
         [](Race& r) {
             GameObject& player = r.Player({0.0f, 0.0f, -6.0f});
             r.Steps(2);
             Destroy(player);
             r.engine.Frame();
             r.race->minigameDuration = 0.0f;
             r.Steps(2);
             // The place was 1 before he was destroyed and nobody is left to take it, yet that
             // stale first place must not win.
             EXPECT_EQ(r.race->myPositionInRace, 1) << "a gone player keeps his place";
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row.name);
        // A new yard for each case, so no places, flags or sequences carry over from the one
        // before.
        Race race;
        c.play(race);
        EXPECT_FALSE(race.race->doOnce);
        EXPECT_FALSE(race.race->Started());
        EXPECT_EQ(race.Won(), c.row.won);
        EXPECT_EQ(race.Lost(), !c.row.won);
    }
}

TEST(CatchBriberyManager, RacersAtOneDistanceKeepTheirOrderAndThePlaceShowsAsANumber) {
    // The points (3, -4) and (-3, -4) are both 5 from the centre. An unstable sort could swap
    // them, and with them win and loss.
    for (const bool playerListedFirst : {true, false}) {
        SCOPED_TRACE(playerListedFirst ? "player listed first" : "rat listed first");
        Race r;
        if (playerListedFirst) r.Player({3.0f, 0.0f, -4.0f});
        r.Racer("PoliticianRat (1)", {-3.0f, 0.0f, -4.0f}, 12);
        if (!playerListedFirst) r.Player({3.0f, 0.0f, -4.0f});
        r.Racer("PoliticianRat (2)", {0.0f, 0.0f, -9.0f}, 12);
        r.Steps(3);
        EXPECT_EQ(r.race->myPositionInRace, playerListedFirst ? 1 : 2);
        EXPECT_EQ(r.race->positionInRaceText->text, playerListedFirst ? "1" : "2");
        EXPECT_EQ(r.Ranking().back(), "PoliticianRat (2)");
        // Ends the race at once, so the tie is also settled in the result: listed second, the
        // player loses.
        r.race->minigameDuration = 0.0f;
        r.Steps(1);
        EXPECT_EQ(r.Won(), playerListedFirst);
    }
}

TEST(CatchBriberyManager, TheFinishShowsItsCanvasSwitchesTheLineOffAndLoadsTheMainGameEightSecondsLaterWhateverComesNext) {
    Race r;
    GameObject& player = r.Player({0.0f, 0.0f, -3.0f});
    r.Steps(2);
    player.transform().SetPosition({0.0f, 0.0f, 0.0f});
    r.Steps(1);
    ASSERT_FALSE(r.race->doOnce);
    EXPECT_TRUE(r.finish->gameObject().activeSelf());
    // The canvas animator is updated by frames, not by physics steps, so it needs this one to
    // reach its state.
    r.engine.Frame();
    EXPECT_EQ(r.finish->CurrentStateName(), "Exit");
    EXPECT_FALSE(r.finishLine->activeSelf()) << "the finish is among the objects switched off";
    EXPECT_TRUE(r.Won());

    // Later entries change only canWin: the line is back on for them.
    r.finishLine->SetActive(true);
    // Leaving the line first makes the return a fresh entry. A player who stayed inside would not
    // enter again.
    player.transform().SetPosition({0.0f, 0.0f, -5.0f});
    r.Steps(2);
    player.transform().SetPosition({0.0f, 0.0f, 0.0f});
    r.Racer("PoliticianRat (3)", {2.0f, 0.0f, 0.0f}, 12);
    r.Steps(2);
    // The new rat has cleared canWin, but the sequence chosen at the finish must not change after
    // it.
    EXPECT_FALSE(r.race->canWin);
    EXPECT_TRUE(r.Won());

    // The steps and the frame since the finish took a few hundredths of a second, so 7.8 s stops
    // just short of the eight.
    r.Seconds(7.8);
    EXPECT_FALSE(r.InMainGame());
    EXPECT_TRUE(r.canvas->activeSelf());
    // The return hides the canvas as it starts the load; the switch follows a few frames later.
    for (int frame = 0; frame < 30 && r.race->IsInvoking("LoadVigilonMode"); ++frame) r.engine.Frame();
    EXPECT_GE(Time::TimeSinceStart(), 8.0);
    // Stops the test if the scene has already switched, because the canvas read next belongs to
    // the old scene.
    ASSERT_FALSE(r.InMainGame());
    EXPECT_FALSE(r.canvas->activeSelf());
    r.engine.RunFrames(20);
    EXPECT_TRUE(r.InMainGame());
}
