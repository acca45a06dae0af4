#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/ContentRegistry.h"
#include "core/GameController.h"
#include "core/GlobalVariables.h"
#include "enemies/AiBase.h"
#include "enemies/EnemiesSpawn.h"
#include "enemies/MoveThrowObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Gamepad.h"
#include "input/InputActionsController.h"
#include "player/PlayerActions.h"
#include "player/PlayerBehaviour.h"
#include "player/PlayerEvolutions.h"
#include "presentation/CameraRumble.h"
#include "support/CityVisit.h"
#include "support/CloudTestbed.h"
#include "ui/GameUIManager.h"

using namespace engine;

namespace {

enum class Outcome { Up, Down, Nothing };

// What one evolution looked like, frame by frame, from the step that started it to its end.
struct Watch {
    double started = 0.0;
    double freezeEnded = -1.0;   // IsEvolving cleared
    double routineEnded = -1.0;  // evolutionDoOnce back on
    bool everFrozen = false;
    bool sawBattleCry = false;
    bool sawScream = false;
    bool screamLeftAtThaw = false;  // the new machine had left the scream when the freeze ended
    bool shookAtThaw = true;        // the shake was still on when the freeze ended
    bool padRan = false;            // the pad ran at (0.25, 0.75)
};

// The player's real template in the yard, with a gamepad attached.
class Ladder : public ::testing::Test {
protected:
    LogCapture log;
    Engine engine;

    void SetUp() override { Gamepad::Attach(); }
    void TearDown() override { Gamepad::Detach(); }

    // The yard entered at `stage` with `points` on the counter, as a scene entered after another.
    void Enter(int stage, int points) {
        content::RegisterContent();
        GlobalVariables::RestarVariables();
        Random::InitState(3);
        GlobalVariables::CurrentEvolutionIndex = stage;
        GlobalVariables::EvolutionPointsCounter = points;
        engine.LoadScene(content::TestYardScene);
        engine.Frame();  // the switch
        engine.Frame();  // the first frame
        ASSERT_NE(PlayerBehaviour::Instance(), nullptr);
        ASSERT_NE(L().CameraRumble(), nullptr);
        ASSERT_EQ(L().evolutions.size(), 4u);
    }

    PlayerBehaviour& Hub() { return *PlayerBehaviour::Instance(); }
    PlayerEvolutions& L() { return *Hub().PlayerEvolutions(); }
    const EvolutionParameters& Stage(int i) { return L().evolutions[static_cast<std::size_t>(i)]; }
    Animator& Machine(int i) { return *Stage(i).EvolutionAnimator; }
    CameraRumble& Shake() { return *L().CameraRumble(); }
    AudioSource& Voice() { return *Hub().PlayerAudioSource(); }
    bool Running() { return !L().evolutionDoOnce; }
    int Upper(int i) { return Stage(i).ValueToIncreaseEvolution; }
    int Lower(int i) { return Stage(i).ValueToDecreaseEvolution; }
    // Kills (positive) or hits (negative) as the rules count them.
    void Move(int delta) { GameController::Instance()->ManageEvolutionBar(delta); }
    void Step() {
        const std::uint64_t steps = Time::PhysicsStepCount();
        while (Time::PhysicsStepCount() == steps) engine.Frame();
    }
    bool PadRuns() const {
        const Gamepad* pad = Gamepad::current();
        return pad->lowFrequencyMotor() > 0.0f || pad->highFrequencyMotor() > 0.0f;
    }
    bool PlayedAnEvolutionClip() {
        for (const EvolutionParameters& stage : L().evolutions)
            if (stage.EvolutionClip && Voice().LastPlayedClip() == stage.EvolutionClip.get()) return true;
        return false;
    }

    // Form i in place: values, voice, model and state machine.
    void ExpectForm(int i) {
        SCOPED_TRACE("form " + std::to_string(i));
        const EvolutionParameters& stage = Stage(i);
        EXPECT_EQ(GlobalVariables::CurrentEvolutionIndex, i);
        EXPECT_EQ(L().CurrentEvolution().EvolutionName, stage.EvolutionName);
        EXPECT_EQ(GlobalVariables::ScoreFactor, stage.ScoreFactor);
        EXPECT_EQ(GlobalVariables::DamageFactor, stage.DamageFactor);
        EXPECT_EQ(GlobalVariables::EvolutionBarCapacity, stage.ValueToIncreaseEvolution);
        EXPECT_FLOAT_EQ(Voice().pitch, stage.Pitch);
        for (int j = 0; j < 4; ++j) EXPECT_EQ(Stage(j).Model->activeSelf(), j == i) << "model " << j;
        EXPECT_EQ(Hub().PlayerAnimator(), stage.EvolutionAnimator.Get());
        EXPECT_TRUE(stage.EvolutionAnimator->enabled());
        EXPECT_FLOAT_EQ(GameController::Instance()->evolutionBarValue,
                        static_cast<float>(GlobalVariables::EvolutionPointsCounter) /
                            static_cast<float>(stage.ValueToIncreaseEvolution));
    }

    // Frames from now until the running evolution into form `to` has ended and its machine is back
    // in movement, or 10 s.
    Watch Follow(int to) {
        Watch w;
        w.started = Time::TimeSinceStart();
        Animator& machine = Machine(to);
        const auto settled = [&] { return machine.CurrentStateName() == "MovementBlendTree" && !machine.IsInTransition(); };
        while ((Running() || GlobalVariables::IsEvolving || !settled()) && Time::TimeSinceStart() < w.started + 10.0) {
            const bool wasInScream = machine.CurrentStateName() == "ZombieScream";
            const bool wasFrozen = GlobalVariables::IsEvolving;
            const bool wasRunning = Running();
            engine.Frame();
            w.everFrozen |= GlobalVariables::IsEvolving;
            w.sawBattleCry |= machine.CurrentStateName() == "BattleCry";
            w.sawScream |= machine.CurrentStateName() == "ZombieScream";
            const Gamepad* pad = Gamepad::current();
            w.padRan |= pad->lowFrequencyMotor() == 0.25f && pad->highFrequencyMotor() == 0.75f;
            if (wasFrozen && !GlobalVariables::IsEvolving && w.freezeEnded < 0.0) {
                w.freezeEnded = Time::TimeSinceStart();
                w.screamLeftAtThaw = wasInScream && machine.CurrentStateName() != "ZombieScream";
                w.shookAtThaw = Shake().Rumble();
            }
            if (wasRunning && !Running()) w.routineEnded = Time::TimeSinceStart();
        }
        return w;
    }

    // Two seconds in which nothing may change.
    void ExpectNothingFor(int form, int points) {
        const int lines = log.CountOf("BEFORE: ");
        for (int frame = 0; frame < 120; ++frame) {
            engine.Frame();
            ASSERT_FALSE(GlobalVariables::IsEvolving) << frame;
            ASSERT_FALSE(Running()) << frame;
        }
        EXPECT_EQ(log.CountOf("BEFORE: "), lines);
        EXPECT_EQ(GlobalVariables::EvolutionPointsCounter, points);
        EXPECT_FALSE(GameUIManager::Instance()->evolutionButton->activeSelf());
        ExpectForm(form);
    }
};

std::string Names(GorvoEvolutions before, GorvoEvolutions after) {
    return "BEFORE: " + GorvoEvolutionName(before) + " AFTER: " + GorvoEvolutionName(after);
}

} // namespace

// The scene data of the ladder: four forms in order that neither cascade nor loop, the run's
// start factors on the first, voices within 0.8..1.2, and a clip for every form above the first
// that outlasts its machine's battle cry and scream.
TEST_F(Ladder, TheTemplatesFourStagesNeitherCascadeNorLoopAndEachClipOutlastsItsEvolution) {
    ASSERT_NO_FATAL_FAILURE(Enter(0, 0));
    EXPECT_EQ(Stage(0).ScoreFactor, 10);
    EXPECT_EQ(Stage(0).DamageFactor, 10);
    EXPECT_EQ(L().evolutionParticles.Get() != nullptr, true);
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const EvolutionParameters& stage = Stage(i);
        EXPECT_EQ(static_cast<int>(stage.EvolutionName), i);
        EXPECT_GE(stage.Pitch, 0.8f);
        EXPECT_LE(stage.Pitch, 1.2f);
        EXPECT_GT(stage.ValueToIncreaseEvolution, 0);
        EXPECT_LT(stage.ValueToDecreaseEvolution, stage.ValueToIncreaseEvolution);
        ASSERT_TRUE(stage.Model && stage.Weapon && stage.EvolutionAnimator);
        EXPECT_EQ(stage.Weapon->transform().parent(), &stage.Model->transform());
        if (i < 3) {
            const EvolutionParameters& next = Stage(i + 1);
            EXPECT_LT(stage.ValueToDecreaseEvolution, next.ValueToDecreaseEvolution);
            EXPECT_LT(next.ValueToDecreaseEvolution, stage.ValueToIncreaseEvolution);
            EXPECT_LT(stage.ValueToIncreaseEvolution, next.ValueToIncreaseEvolution);
        }
        if (i == 0) continue;
        ASSERT_TRUE(stage.EvolutionClip);
        const AnimatorController& machine = *stage.EvolutionAnimator->controller;
        const float cry = machine.states[static_cast<std::size_t>(machine.FindState("BattleCry"))].length;
        const float scream = machine.states[static_cast<std::size_t>(machine.FindState("ZombieScream"))].length;
        EXPECT_GE(stage.EvolutionClip->length, cry + scream);
    }
}

// Every form's machine goes from "EvolutionTrigger" through the battle cry to the scream, and a
// "MoveTrigger" fired on the way (the routine's end fires one) waits until the scream is over.
TEST_F(Ladder, EveryMachineKeepsTheBattleCryAndScreamWithNoMoveTriggerWayOutBeforeTheScream) {
    ASSERT_NO_FATAL_FAILURE(Enter(0, 0));
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        Animator& machine = Machine(i);
        Stage(i).Model->SetActive(true);
        machine.SetEnabled(true);
        engine.Frame();
        ASSERT_EQ(machine.CurrentStateName(), "MovementBlendTree");
        machine.SetTrigger("EvolutionTrigger");
        machine.SetTrigger("MoveTrigger");
        std::vector<std::string> visited{"MovementBlendTree"};
        for (int frame = 0; frame < 600 && (visited.size() == 1 || visited.back() != "MovementBlendTree"); ++frame) {
            engine.Frame();
            const std::string state = machine.CurrentStateName();
            if (visited.back() != state) visited.push_back(state);
        }
        EXPECT_EQ(visited, (std::vector<std::string>{"MovementBlendTree", "BattleCry", "ZombieScream", "MovementBlendTree"}));
        for (int j = 0; j < 4; ++j) Stage(j).Model->SetActive(j == 0);
        GlobalVariables::IsEvolving = false;
    }
}

// An attack ends its swing (OnFisnishAttack, which lets the next tap through) only once its way
// back to movement has begun. A tap before that would enter the next attack from this one, and
// this one's exit, coming after the next one's entry, would clear the attack flag the next
// swing needs to land.
TEST_F(Ladder, EveryAttackEndsItsSwingOnlyOnceItsWayBackToMovementHasBegun) {
    ASSERT_NO_FATAL_FAILURE(Enter(0, 0));
    for (int i = 0; i < 4; ++i) {
        const AnimatorController& machine = *Machine(i).controller;
        for (const AnimatorController::State& state : machine.states) {
            int ends = 0;
            for (const auto& event : state.events) {
                if (event.operation != "OnFisnishAttack") continue;
                ++ends;
                bool back = false;
                for (const AnimatorController::Transition& way : machine.transitions) {
                    if (way.from != machine.FindState(state.name) || !way.hasExitTime) continue;
                    back = true;
                    EXPECT_GE(event.time, way.exitTime * state.length) << machine.name << " " << state.name;
                }
                EXPECT_TRUE(back) << machine.name << " " << state.name;
            }
            EXPECT_LE(ends, 1) << machine.name << " " << state.name;
        }
    }
}

TEST_F(Ladder, CounterMovesAgainstTheThresholds) {
    enum class From { Upper, Lower, Zero };
    struct Row {
        const char* name;
        int stage;
        From from;
        int offset;  // the counter starts at the threshold plus this
        int move;
        Outcome outcome;
    };
    const Row rows[] = {
        {"a kill exactly to the upper threshold", 0, From::Upper, -1, +1, Outcome::Up},
        {"two kills in one step past it", 0, From::Upper, -1, +2, Outcome::Up},
        {"InvertedJacket to Pig", 1, From::Upper, -1, +1, Outcome::Up},
        {"Pig to ArmorPig", 2, From::Upper, -1, +1, Outcome::Up},
        {"past the upper threshold at ArmorPig", 3, From::Upper, -1, +3, Outcome::Nothing},
        {"a hit exactly to the lower threshold of InvertedJacket", 1, From::Lower, +1, -1, Outcome::Down},
        {"of Pig", 2, From::Lower, +1, -1, Outcome::Down},
        {"of ArmorPig", 3, From::Lower, +1, -1, Outcome::Down},
        {"two hits over the lower threshold of InvertedJacket", 1, From::Lower, +1, -2, Outcome::Nothing},
        {"of Pig", 2, From::Lower, +1, -2, Outcome::Nothing},
        {"of ArmorPig", 3, From::Lower, +1, -2, Outcome::Nothing},
        {"Normal at its lower threshold", 0, From::Lower, +1, -1, Outcome::Nothing},
        {"Normal below 0", 0, From::Zero, 0, -3, Outcome::Nothing},
    };
    ASSERT_NO_FATAL_FAILURE(Enter(0, 0));
    const std::vector<EvolutionParameters> ladder = L().evolutions;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const EvolutionParameters& stage = ladder[static_cast<std::size_t>(row.stage)];
        const int start = (row.from == From::Upper   ? stage.ValueToIncreaseEvolution
                           : row.from == From::Lower ? stage.ValueToDecreaseEvolution
                                                     : 0) +
                          row.offset;
        ASSERT_NO_FATAL_FAILURE(Enter(row.stage, start));
        Step();
        ASSERT_FALSE(Running());
        ASSERT_EQ(GlobalVariables::CurrentEvolutionIndex, row.stage);
        Hub().isAttacking = true;  // flags a fall-back clears
        Hub().isBeingHitted = true;
        log.Clear();
        const int points = start + row.move;
        Move(row.move);
        Step();

        if (row.outcome == Outcome::Nothing) {
            Hub().isAttacking = false;
            Hub().isBeingHitted = false;
            ExpectNothingFor(row.stage, points);
            continue;
        }
        const int to = row.stage + (row.outcome == Outcome::Up ? 1 : -1);
        // In that very step: the routine runs and, with the player standing in movement, the swap is done.
        EXPECT_TRUE(Running());
        EXPECT_TRUE(Hub().PlayerActions()->CanHit()) << "hits count again once the new model is in place";
        EXPECT_EQ(log.CountOf(Names(Stage(row.stage).EvolutionName, Stage(to).EvolutionName)), 1);
        EXPECT_EQ(log.CountOf("BEFORE: "), 1);
        ExpectForm(to);
        EXPECT_EQ(GlobalVariables::EvolutionPointsCounter, points) << "the counter is not changed";

        if (row.outcome == Outcome::Up) {
            EXPECT_TRUE(GlobalVariables::IsEvolving);
            EXPECT_TRUE(Hub().isAttacking) << "only a fall-back clears the flags";
            EXPECT_TRUE(Shake().Rumble());
            EXPECT_TRUE(L().evolutionParticles->isPlaying());
            EXPECT_EQ(Voice().LastPlayedClip(), Stage(to).EvolutionClip.get());
            const Watch w = Follow(to);
            EXPECT_TRUE(w.sawBattleCry && w.sawScream);
            EXPECT_TRUE(w.padRan);
            // The clip outlasts the scream: its exit ends the freeze and the shake, the routine later.
            EXPECT_TRUE(w.screamLeftAtThaw);
            EXPECT_FALSE(w.shookAtThaw);
            EXPECT_LT(w.freezeEnded, w.routineEnded);
            EXPECT_NEAR(w.routineEnded - w.started, Stage(to).EvolutionClip->length, 2.0 / 60.0);
        } else {
            EXPECT_FALSE(Hub().isAttacking);
            EXPECT_FALSE(Hub().isBeingHitted);
            const Watch w = Follow(to);
            EXPECT_FALSE(w.everFrozen);
            EXPECT_FALSE(w.padRan);
            EXPECT_FALSE(Shake().Rumble());
            EXPECT_FALSE(L().evolutionParticles->isPlaying());
            EXPECT_FALSE(PlayedAnEvolutionClip());
            EXPECT_NEAR(w.routineEnded - w.started, 1.0, 2.0 / 60.0);
        }
        EXPECT_FALSE(GlobalVariables::IsEvolving);
        EXPECT_FALSE(Shake().Rumble());
        EXPECT_FALSE(PadRuns());
        EXPECT_EQ(Shake().transform().localPosition(), Shake().originalPosition);
        EXPECT_EQ(Machine(to).CurrentStateName(), "MovementBlendTree");
        // Settled: nothing follows at the new stage.
        ExpectNothingFor(to, points);
    }
}

TEST_F(Ladder, KillsDuringTheWaitStartNoSecondRoutineAndTheNextFormFollowsRightAfter) {
    ASSERT_NO_FATAL_FAILURE(Enter(0, 0));
    GlobalVariables::EvolutionPointsCounter = Upper(0) - 1;
    Move(+1);
    Step();
    ASSERT_TRUE(Running());
    Move(Upper(1) - Upper(0));  // at the next form's upper threshold
    std::uint64_t lastStep = 0;
    while (Running()) {
        engine.Frame();
        EXPECT_EQ(log.CountOf("BEFORE: "), 1);
        lastStep = Time::PhysicsStepCount();
    }
    Step();
    EXPECT_EQ(Time::PhysicsStepCount(), lastStep + 1);
    EXPECT_TRUE(Running()) << "the next evolution starts at the first step after";
    EXPECT_TRUE(log.Contains(Names(GorvoEvolutions::InvertedJacket, GorvoEvolutions::Pig)));
    ExpectForm(2);
    Follow(2);
    ExpectNothingFor(2, Upper(1));
}

TEST_F(Ladder, HitsAreIgnoredUntilAnAttackHasEndedAndTheModelIsSwapped) {
    ASSERT_NO_FATAL_FAILURE(Enter(0, 0));
    GlobalVariables::EvolutionPointsCounter = Upper(0) - 1;
    Hub().PlayerActions()->Attack();
    for (int frame = 0; frame < 10 && Machine(0).CurrentStateName() == "MovementBlendTree"; ++frame) engine.Frame();
    ASSERT_EQ(Machine(0).CurrentStateName().rfind("Attack", 0), 0u);
    Move(+1);
    Step();
    ASSERT_TRUE(Running());
    EXPECT_TRUE(GlobalVariables::IsEvolving);
    int waited = 0;
    while (GlobalVariables::CurrentEvolutionIndex == 0 && waited < 120) {
        EXPECT_FALSE(Hub().PlayerActions()->CanHit());
        EXPECT_FALSE(Stage(1).Model->activeSelf());
        engine.Frame();
        ++waited;
    }
    EXPECT_GT(waited, 5) << "the attack played on first";
    EXPECT_TRUE(Hub().PlayerActions()->CanHit());
    ExpectForm(1);
    Follow(1);
}

// The first frame of a scene entered with a stage carried over restores it without an animation.
TEST_F(Ladder, ASceneEnteredAtAStageShowsThatFormFromTheFirstFrame) {
    struct Row {
        int carried;
        int shown;
        GorvoEvolutions before;
    };
    for (const Row& row : {Row{2, 2, GorvoEvolutions::InvertedJacket}, Row{7, 3, GorvoEvolutions::Pig}}) {
        SCOPED_TRACE(row.carried);
        log.Clear();
        ASSERT_NO_FATAL_FAILURE(Enter(row.carried, 13));
        ExpectForm(row.shown);
        EXPECT_EQ(log.CountOf("BEFORE: "), 1);
        EXPECT_TRUE(log.Contains(Names(row.before, static_cast<GorvoEvolutions>(row.shown))));
        EXPECT_EQ(L().beforeEvolution.EvolutionName, L().afterEvolution.EvolutionName);
        EXPECT_FALSE(Shake().Rumble());
        EXPECT_FALSE(L().evolutionParticles->isPlaying());
        EXPECT_FALSE(PlayedAnEvolutionClip());
        ExpectNothingFor(row.shown, 13);
    }
}

TEST_F(Ladder, AFreshRunShowsNormalWithTheStartFactors) {
    ASSERT_NO_FATAL_FAILURE(Enter(0, 0));
    EXPECT_FALSE(log.Contains("BEFORE: "));
    EXPECT_EQ(GlobalVariables::ScoreFactor, 10);
    EXPECT_EQ(GlobalVariables::DamageFactor, 10);
    ExpectForm(0);
}

// Only movement leaves the dance, and movement stands still while the world is frozen: the
// routine takes the player out of it.
TEST_F(Ladder, AnEvolutionWhileDancingLeavesTheDanceAndPutsTheWeaponBack) {
    ASSERT_NO_FATAL_FAILURE(Enter(0, 0));
    GlobalVariables::EvolutionPointsCounter = Upper(0) - 1;
    Hub().PlayerActions()->Dance();
    for (int frame = 0; frame < 60 && Machine(0).CurrentStateName() != "DanceBlendTree"; ++frame) engine.Frame();
    ASSERT_EQ(Machine(0).CurrentStateName(), "DanceBlendTree");
    EXPECT_FALSE(Stage(0).Weapon->activeSelf()) << "put away while dancing";
    Move(+1);
    Step();
    EXPECT_TRUE(Running());
    EXPECT_TRUE(GlobalVariables::IsEvolving);
    const Watch w = Follow(1);
    ASSERT_GE(w.routineEnded, 0.0) << "the evolution never ended";
    EXPECT_TRUE(w.sawBattleCry && w.sawScream);
    EXPECT_FALSE(GlobalVariables::IsEvolving);
    ExpectForm(1);
    EXPECT_TRUE(Stage(0).Weapon->activeSelf()) << "the dance's end showed the weapon of the form then current";
    EXPECT_TRUE(Stage(1).Weapon->activeSelf());
}

// A form with no clip plays nothing and its routine ends at once; the battle cry freezes the
// world again and the scream's exit ends it.
TEST_F(Ladder, AFormWithNoClipIsFrozenUntilTheScreamsExit) {
    ASSERT_NO_FATAL_FAILURE(Enter(0, 0));
    L().evolutions[1].EvolutionClip = nullptr;
    GlobalVariables::EvolutionPointsCounter = Upper(0) - 1;
    Move(+1);
    Step();
    ExpectForm(1);
    EXPECT_FALSE(Voice().isPlaying());
    EXPECT_FALSE(Running()) << "the routine waited 0 s";
    EXPECT_TRUE(GlobalVariables::IsEvolving);
    EXPECT_EQ(Machine(1).NextStateName(), "BattleCry");
    const Watch w = Follow(1);
    EXPECT_TRUE(w.screamLeftAtThaw);
    EXPECT_EQ(Machine(1).CurrentStateName(), "MovementBlendTree");
    EXPECT_FALSE(Shake().Rumble());
    ExpectNothingFor(1, Upper(0));
}

// A clip shorter than the animation: the routine's end lifts the freeze while the scream plays on.
TEST_F(Ladder, AClipShorterThanTheAnimationEndsTheFreezeAtTheRoutinesEnd) {
    ASSERT_NO_FATAL_FAILURE(Enter(0, 0));
    L().evolutions[1].EvolutionClip = std::make_shared<AudioClip>("Short", 1.0f);
    GlobalVariables::EvolutionPointsCounter = Upper(0) - 1;
    Move(+1);
    Step();
    const Watch w = Follow(1);
    EXPECT_NEAR(w.freezeEnded - w.started, 1.0, 2.0 / 60.0);
    EXPECT_NEAR(w.routineEnded, w.freezeEnded, 1e-9);
    EXPECT_FALSE(w.screamLeftAtThaw);
    EXPECT_TRUE(w.sawScream);
    EXPECT_EQ(Machine(1).CurrentStateName(), "MovementBlendTree");
}

TEST_F(Ladder, TheHudsEvolutionButtonRunsTheCheckUnlessTheWorldIsFrozen) {
    ASSERT_NO_FATAL_FAILURE(Enter(0, 0));
    GameUIManager& hud = *GameUIManager::Instance();
    GlobalVariables::EvolutionPointsCounter = Upper(0);
    GlobalVariables::IsEvolving = true;
    hud.Evolution();
    EXPECT_FALSE(Running()) << "refused while frozen";
    GlobalVariables::IsEvolving = false;
    hud.Evolution();
    EXPECT_TRUE(Running());
    ExpectForm(1);
    Follow(1);
}

TEST_F(Ladder, TheDeveloperActionsMoveOneFormWhateverTheCounterAndOnePointWithinBounds) {
    ASSERT_NO_FATAL_FAILURE(Enter(0, 0));
    GlobalVariables::EvolutionPointsCounter = 2;
    L().DecreaseEvolution();
    EXPECT_FALSE(Running()) << "nothing below the first form";
    L().IncreaseEvolution();
    ASSERT_TRUE(Running());
    L().IncreaseEvolution();
    ExpectForm(1);
    Follow(1);
    ExpectForm(1);

    L().IncreaseEvolution();
    Follow(2);
    L().IncreaseEvolution();
    Follow(3);
    ExpectForm(3);
    L().IncreaseEvolution();
    EXPECT_FALSE(Running()) << "nothing above the last form";
    L().DecreaseEvolution();
    Follow(2);
    ExpectForm(2);
    EXPECT_EQ(GlobalVariables::EvolutionPointsCounter, 2) << "the counter was never touched";

    // The rules' point actions stay below the current form's upper threshold and above 0.
    GameController& rules = *GameController::Instance();
    GlobalVariables::EvolutionPointsCounter = Upper(2) - 1;
    rules.IncreaseEvolutionPoints();
    EXPECT_EQ(GlobalVariables::EvolutionPointsCounter, Upper(2));
    EXPECT_FLOAT_EQ(rules.evolutionBarValue, 1.0f);
    rules.IncreaseEvolutionPoints();
    EXPECT_EQ(GlobalVariables::EvolutionPointsCounter, Upper(2));
    GlobalVariables::EvolutionPointsCounter = 1;
    rules.DecreaseEvolutionPoints();
    EXPECT_EQ(GlobalVariables::EvolutionPointsCounter, 0);
    EXPECT_FLOAT_EQ(rules.evolutionBarValue, 0.0f);
    rules.DecreaseEvolutionPoints();
    EXPECT_EQ(GlobalVariables::EvolutionPointsCounter, 0);
}

namespace {

// The city from the menu, as a player reaches it, with the crowd spawner stopped so that only
// the enemies a test puts down are there.
class LadderInTheCity : public Ladder {
protected:
    std::optional<testing_support::CloudTestbed> cloud;

    void SetUp() override {
        Ladder::SetUp();
        cloud.emplace(engine);
        Random::InitState(3);  // the swings' variants, so a run repeats
        ASSERT_NO_FATAL_FAILURE(testing_support::EnterCity(engine));
        EnemiesSpawn::Instance()->SetAllowSpawn(false);
        ASSERT_NE(L().CameraRumble(), nullptr);
    }

    bool StepUntil(const std::function<bool()>& done, int maxFrames = 300) {
        return testing_support::StepUntil(engine, done, maxFrames);
    }

    // A man of the crowd that takes blows and never strikes back, put away until a swing.
    AiBase& PutDownMan(Vector3 at) {
        GameObject* man = Instantiate(Template::Find("Characters/Man"), at);
        EXPECT_NE(man, nullptr);
        AiBase& ai = *man->GetComponent<AiBase>();
        ai.attributes.CanAttack = false;
        return ai;
    }

    // Swings of the real weapon until the man dies: whenever the damage window opens he stands in
    // front of the weapon, and `atWindow` runs first.
    bool KillInFront(AiBase& ai, const std::function<void()>& atWindow = {}) {
        GameObject& man = ai.gameObject();
        man.SetActive(false);
        for (int swing = 0; swing < 8; ++swing) {
            if (!StepUntil([&] { return !Hub().isAttacking; })) return false;
            if (!testing_support::Tap("AttackButton")) return false;
            if (!StepUntil([&] { return Hub().isAttackValid; }, 60)) return false;
            if (atWindow) atWindow();
            const Transform& player = Hub().transform();
            man.transform().SetPosition(player.position() + player.forward() * 1.3f);
            man.SetActive(true);
            StepUntil([&] { return !Hub().isAttackValid || ai.attributes.IsDead; }, 60);
            if (ai.attributes.IsDead) return true;
            man.SetActive(false);
        }
        return false;
    }

    // The move joystick held forward for a second; how far the player went.
    float WalkASecond() {
        Joystick& stick = *GameUIManager::Instance()->MoveJoystick();
        const Vector3 from = Hub().transform().position();
        stick.PointerDown({0.0f, 0.0f});
        stick.Drag(Vector2{0.0f, 1.0f} * stick.radius);
        engine.RunFrames(60);
        stick.PointerUp();
        engine.Frame();
        return Vector3::Distance(from, Hub().transform().position());
    }
};

} // namespace

TEST_F(LadderInTheCity, RealKillsReachTheThresholdFoodInTheAirVanishesAtTheFreezeAndTheWorldRunsAfterTheClip) {
    const int threshold = Upper(0);
    for (int kill = 0; kill < threshold - 1; ++kill) {
        SCOPED_TRACE(kill);
        AiBase& man = PutDownMan({0.0f, 0.0f, 60.0f});
        const Ref<GameObject> body(man.gameObject());
        ASSERT_TRUE(KillInFront(man));
        // The body lies where the next one is put; it goes after 3 s.
        ASSERT_TRUE(StepUntil([&] { return !body; }));
    }
    engine.RunFrames(10);
    ASSERT_EQ(GlobalVariables::EvolutionPointsCounter, threshold - 1);
    ASSERT_FALSE(Running());
    ExpectForm(0);

    // Two throwers far off: one with its food just thrown toward the player, one holding it.
    const Vector3 player = Hub().transform().position();
    AiBase& thrower = PutDownMan(player + Vector3{15.0f, 0.0f, 0.0f});
    AiBase& holder = PutDownMan(player + Vector3{-15.0f, 0.0f, 0.0f});
    engine.RunFrames(2);
    Ref<MoveThrowObject> flying;
    Ref<MoveThrowObject> held;
    const auto throwFood = [&] {
        thrower.OnSpawnThrowObject();
        thrower.OnThrowStartsMove();
        holder.OnSpawnThrowObject();
        for (MoveThrowObject* food : engine.FindAll<MoveThrowObject>()) {
            if (food->transform().parent()) held.Reset(food);
            else flying.Reset(food);
        }
    };

    // The last kill comes while the food flies.
    AiBase& last = PutDownMan({0.0f, 0.0f, 60.0f});
    last.attributes.Life = 1;
    ASSERT_TRUE(KillInFront(last, throwFood));
    ASSERT_TRUE(flying && held);
    const Vector3 thrownFrom = thrower.transform().position();
    while (!GlobalVariables::IsEvolving) {
        ASSERT_TRUE(flying) << "the food landed before the freeze";
        EXPECT_GT(Vector3::Distance(flying->transform().position(), thrownFrom), 0.0f);
        engine.Frame();
        ASSERT_LT(Time::TimeSinceStart(), 600.0);
    }
    EXPECT_FALSE(flying) << "thrown food goes in the freeze's first frame";
    EXPECT_FALSE(held);
    EXPECT_EQ(GlobalVariables::EvolutionPointsCounter, threshold);
    EXPECT_TRUE(Running());

    // Frozen: the player does not walk, the buttons are refused, the shake and the pad run.
    EXPECT_LT(WalkASecond(), 1e-3f);
    EXPECT_TRUE(GlobalVariables::IsEvolving);
    EXPECT_TRUE(Shake().Rumble());
    EXPECT_TRUE(PadRuns());
    const Vector3 cameraRest = Shake().originalPosition;
    EXPECT_NE(Shake().transform().localPosition(), cameraRest);
    Hub().isAttacking = false;
    EXPECT_TRUE(testing_support::Tap("AttackButton"));
    EXPECT_FALSE(Hub().isAttacking) << "refused while frozen";

    const Watch w = Follow(1);
    ASSERT_GE(w.routineEnded, 0.0);
    ExpectForm(1);
    EXPECT_FALSE(GlobalVariables::IsEvolving);
    EXPECT_FALSE(PadRuns());
    EXPECT_EQ(Shake().transform().localPosition(), cameraRest);
    EXPECT_GT(WalkASecond(), 3.0f) << "the world runs again";
    EXPECT_EQ(log.CountOf(Names(GorvoEvolutions::Normal, GorvoEvolutions::InvertedJacket)), 1);
    EXPECT_EQ(Log::Count(LogLevel::Error), 0);
}

// A restart or game over resets the stage index to 0 while the scene runs on with the form it had;
// at InvertedJacket, whose lower threshold is 0, the counter's reset to 0 asks for a fall-back to
// a stage -1, which the routine skips, ending idle at once.
TEST_F(LadderInTheCity, ARestartOrGameOverAtAStageWhoseLowerThresholdIs0EndsTheFallBackIdle) {
    enum class Way { PauseThenRestart, PauseMenuToMainMenu, LethalHit };
    struct Row {
        const char* name;
        Way way;
    };
    for (const Row& row : {Row{"paused, then restart", Way::PauseThenRestart},
                           Row{"the pause menu's main menu", Way::PauseMenuToMainMenu},
                           Row{"a lethal hit", Way::LethalHit}}) {
        SCOPED_TRACE(row.name);
        if (!PlayerBehaviour::Instance()) {
            ASSERT_NO_FATAL_FAILURE(SetUp());
        }
        Move(+3);
        L().IncreaseEvolution();
        Follow(1);
        ASSERT_EQ(GlobalVariables::CurrentEvolutionIndex, 1);
        ASSERT_EQ(Lower(1), 0);
        const Ref<PlayerEvolutions> old(L());
        // Marks for the routine's last steps: they bring the camera to rest.
        Shake().SetRumble(true);
        log.Clear();

        switch (row.way) {
        case Way::PauseThenRestart:
            ASSERT_TRUE(testing_support::Tap("PauseButton"));
            GameUIManager::Instance()->RestartLevel();
            break;
        case Way::PauseMenuToMainMenu:
            ASSERT_TRUE(testing_support::Tap("PauseButton"));
            ASSERT_TRUE(testing_support::Tap("PauseMenuButton"));
            break;
        case Way::LethalHit:
            GlobalVariables::Life = 1;
            Hub().PlayerActions()->Hit();
            break;
        }
        ASSERT_EQ(GlobalVariables::CurrentEvolutionIndex, 0);
        ASSERT_EQ(GlobalVariables::EvolutionPointsCounter, 0);
        Step();
        ASSERT_TRUE(old) << "the old scene still runs";
        EXPECT_EQ(old->CurrentEvolution().EvolutionName, GorvoEvolutions::InvertedJacket);
        EXPECT_TRUE(old->evolutionDoOnce) << "no routine is left running";
        EXPECT_FALSE(old->CameraRumble()->Rumble());
        EXPECT_TRUE(Hub().PlayerActions()->CanHit());
        EXPECT_FALSE(GlobalVariables::IsEvolving);
        EXPECT_EQ(GlobalVariables::CurrentEvolutionIndex, 0);
        EXPECT_FALSE(log.Contains("BEFORE: "));

        if (row.way == Way::LethalHit) {
            // The scene runs on at index 0: the next evolution takes entry 1 again.
            engine.RunFrames(120);
            EXPECT_FALSE(Running());
            GlobalVariables::EvolutionPointsCounter = Upper(1);
            Step();
            EXPECT_TRUE(log.Contains(Names(GorvoEvolutions::InvertedJacket, GorvoEvolutions::InvertedJacket)));
            Follow(1);
            ExpectForm(1);
            EXPECT_FALSE(GlobalVariables::IsEvolving);
            continue;
        }
        const int target = row.way == Way::PauseThenRestart ? content::CityScene : content::MainMenuScene;
        ASSERT_TRUE(StepUntil([&] { return !old && engine.ActiveScene().buildIndex() == target; }, 600));
        engine.RunFrames(3);
        EXPECT_FALSE(log.Contains("BEFORE: "));
        if (row.way == Way::PauseThenRestart) {
            ExpectForm(0);
        } else {
            EXPECT_EQ(PlayerBehaviour::Instance(), nullptr);
            ASSERT_NO_FATAL_FAILURE(SetUp());
        }
    }
}

// The first swing's end lets a tap through at once, and that next swing lands too.
TEST_F(LadderInTheCity, ASwingTappedAsSoonAsThePreviousOneEndsStillCounts) {
    for (int swing = 0; swing < 6; ++swing) {
        SCOPED_TRACE(swing);
        ASSERT_TRUE(StepUntil([&] { return !Hub().isAttacking; }));
        ASSERT_TRUE(testing_support::Tap("AttackButton"));
        ASSERT_TRUE(StepUntil([&] { return Hub().isAttackValid; }, 60));
        EXPECT_TRUE(Hub().isAttacking) << "the damage window of an attack that does not count";
        ASSERT_TRUE(StepUntil([&] { return !Hub().isAttackValid; }, 60));
    }
}
