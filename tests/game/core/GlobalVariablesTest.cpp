/*
 * Pins down the start value of the game's global variables and what a reset does to them. A table
 * holds one row per field with a check, a way to change the value and a flag for whether the reset
 * keeps it. One test runs the checks on untouched variables, and another changes all the rows,
 * resets once and compares each against its flag. The remaining tests cover the remembered
 * selection, which has no row, and show that a scene change alone resets nothing. Because the
 * variables are static, a value set in a test stays until something changes it.
 */
#include <gtest/gtest.h>

#include <functional>

#include "core/GlobalVariables.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneRegistry.h"

namespace {

// One row per field the reset touches or keeps: how to spoil it, and how to check it.
struct FieldCase {
    // Printed when a check fails, since the loops would otherwise not tell which row was at fault.
    const char* name;
    std::function<bool()> atStart;   // holds the start value
    std::function<void()> spoil;     // gives it a run's value
    bool keptByReset;
};

using G = GlobalVariables;

// Built once on first use and shared by the tests. The value a row's spoil sets must differ from
// the one its atStart looks for: with equal values a reset row would pass without any reset, and a
// kept row would fail. Life, for example, starts at 100 and is spoiled to 7. A new global needs a
// row here, with its flag matching what RestarVariables does, or these tests will not notice it.
const std::vector<FieldCase>& Fields() {
    static const std::vector<FieldCase> fields = {
        {"Username", [] { return G::Username.empty(); }, [] { G::Username = "gorvo"; }, true},
        {"EMail", [] { return G::EMail.empty(); }, [] { G::EMail = "g@example.org"; }, true},
        {"Id", [] { return G::Id.empty(); }, [] { G::Id = "42"; }, true},
        {"GameIsPlaying", [] { return G::GameIsPlaying; }, [] { G::GameIsPlaying = false; }, false},
        {"GameOver", [] { return !G::GameOver; }, [] { G::GameOver = true; }, false},
        {"IsDoingCinematic", [] { return !G::IsDoingCinematic; }, [] { G::IsDoingCinematic = true; }, false},
        {"Score", [] { return G::Score == 0; }, [] { G::Score = 1234; }, false},
        {"ScoreFactor", [] { return G::ScoreFactor == 10; }, [] { G::ScoreFactor = 30; }, false},
        {"MaxLife", [] { return G::MaxLife == 100; }, [] { G::MaxLife = 150; }, false},
        {"Life", [] { return G::Life == 100; }, [] { G::Life = 7; }, false},
        {"DamageFactor", [] { return G::DamageFactor == 10; }, [] { G::DamageFactor = 4; }, false},
        {"IsEvolving", [] { return !G::IsEvolving; }, [] { G::IsEvolving = true; }, false},
        {"GorvoEvolution", [] { return G::GorvoEvolution == GorvoEvolutions::Normal; },
         [] { G::GorvoEvolution = GorvoEvolutions::Pig; }, false},
        {"ArmorPigDuration", [] { return G::ArmorPigDuration == 30.0f; }, [] { G::ArmorPigDuration = 1.0f; }, false},
        {"EvolutionPointsCounter", [] { return G::EvolutionPointsCounter == 0; }, [] { G::EvolutionPointsCounter = 9; }, false},
        {"EvolutionBarCapacity", [] { return G::EvolutionBarCapacity == 0; }, [] { G::EvolutionBarCapacity = 25; }, true},
        {"CurrentEvolutionIndex", [] { return G::CurrentEvolutionIndex == 0; }, [] { G::CurrentEvolutionIndex = 2; }, false},
        {"StatMoney", [] { return G::StatMoney == 0; }, [] { G::StatMoney = 5000; }, true},
        {"UseStatMoney", [] { return !G::UseStatMoney; }, [] { G::UseStatMoney = true; }, false},
        {"UseMoreHPPoints", [] { return !G::UseMoreHPPoints; }, [] { G::UseMoreHPPoints = true; }, false},
        {"UseMoreCoins", [] { return !G::UseMoreCoins; }, [] { G::UseMoreCoins = true; }, false},
        {"UseMoreDamage", [] { return !G::UseMoreDamage; }, [] { G::UseMoreDamage = true; }, false},
        {"UseMoreLife", [] { return !G::UseMoreLife; }, [] { G::UseMoreLife = true; }, false},
        {"UseSecondLife", [] { return !G::UseSecondLife; }, [] { G::UseSecondLife = true; }, false},
        {"UseComboCooldown", [] { return !G::UseComboCooldown; }, [] { G::UseComboCooldown = true; }, false},
        {"SpawnTime", [] { return G::SpawnTime == 3.0f; }, [] { G::SpawnTime = 9.0f; }, false},
        {"DistanceToSpawn", [] { return G::DistanceToSpawn == 100000000.0f; }, [] { G::DistanceToSpawn = 5.0f; }, false},
        {"MinSpawnTime", [] { return G::MinSpawnTime == 1.0f; }, [] { G::MinSpawnTime = 2.0f; }, false},
        {"CurrentEnemiesSpawn", [] { return G::CurrentEnemiesSpawn == 10; }, [] { G::CurrentEnemiesSpawn = 3; }, false},
        {"CurrentEnemiesDefeat", [] { return G::CurrentEnemiesDefeat == 0; }, [] { G::CurrentEnemiesDefeat = 3; }, false},
        {"EnemiesTimeToAttack", [] { return G::EnemiesTimeToAttack == 1.0f; }, [] { G::EnemiesTimeToAttack = 3.0f; }, false},
        {"EnemiesTimeToThrow", [] { return G::EnemiesTimeToThrow == 5.0f; }, [] { G::EnemiesTimeToThrow = 3.0f; }, false},
        {"EnemiesIncrement", [] { return G::EnemiesIncrement == 2; }, [] { G::EnemiesIncrement = 3; }, false},
        {"MaxEnemiesIncrement", [] { return G::MaxEnemiesIncrement == 20; }, [] { G::MaxEnemiesIncrement = 3; }, false},
        {"EmpanadaVelocity", [] { return G::EmpanadaVelocity == 0.02f; }, [] { G::EmpanadaVelocity = 0.5f; }, false},
        {"MaxEmpanadaVelocity", [] { return G::MaxEmpanadaVelocity == 0.08f; }, [] { G::MaxEmpanadaVelocity = 0.5f; }, false},
        {"GlobalAttack", [] { return !G::GlobalAttack; }, [] { G::GlobalAttack = true; }, false},
        {"VigilonModeLoaded", [] { return !G::VigilonModeLoaded; }, [] { G::VigilonModeLoaded = true; }, false},
        {"WaveCount", [] { return G::WaveCount == 1; }, [] { G::WaveCount = 4; }, false},
        {"WavesToPassLevel", [] { return G::WavesToPassLevel == 5; }, [] { G::WavesToPassLevel = 4; }, false},
        {"CoinSpawnLimit", [] { return G::CoinSpawnLimit == 2; }, [] { G::CoinSpawnLimit = 4; }, false},
        {"CurrentCoinCount", [] { return G::CurrentCoinCount == 0; }, [] { G::CurrentCoinCount = 4; }, false},
        {"CurrentEnemySpawnLimit", [] { return G::CurrentEnemySpawnLimit == 10; }, [] { G::CurrentEnemySpawnLimit = 13; }, true},
        {"LevelToLoad", [] { return G::LevelToLoad == 1; }, [] { G::LevelToLoad = 2; }, false},
        {"LevelLimit", [] { return G::LevelLimit == 3; }, [] { G::LevelLimit = 2; }, false},
        {"PostProcessingStatus", [] { return G::PostProcessingStatus; }, [] { G::PostProcessingStatus = false; }, false},
        {"UseKeyboard", [] { return G::UseKeyboard; }, [] { G::UseKeyboard = false; }, false},
        {"CurrentResolution", [] { return G::CurrentResolution == 0; }, [] { G::CurrentResolution = 3; }, false},
    };
    return fields;
}

} // namespace

// Each test case runs in a process of its own, so this reads the record untouched.
TEST(GlobalVariables, EveryFieldHoldsItsStartValueBeforeAnythingRuns) {
    // The row name is added to the message because the expression alone reads the same for each
    // field.
    for (const FieldCase& f : Fields()) EXPECT_TRUE(f.atStart()) << f.name;
    // These two have no row in the table, so their empty start is checked by hand.
    EXPECT_EQ(G::MyLeaderboardUser, nullptr);
    EXPECT_FALSE(G::LastEventSystemSelectedObject);
}

// Six rows are kept: the user name, mail and id, the stat coins, the evolution bar capacity and
// the enemy spawn limit. StatMoney, for instance, is still away from 0 afterwards, while Score is
// back from 1234 to 0.
TEST(GlobalVariables, TheResetRestoresTheRunAndKeepsTheUserTheCoinsTheCapacityAndTheSpawnLimit) {
    // All the fields are changed before the single reset, so the result also shows that restoring
    // one field does not disturb another that should be kept.
    for (const FieldCase& f : Fields()) f.spoil();
    GlobalVariables::RestarVariables();
    for (const FieldCase& f : Fields()) {
        // A kept field must not be at its start value, and a field that is not kept must be
        // exactly there. Changing what the reset covers therefore means changing the flag of that
        // row as well.
        if (f.keptByReset)
            EXPECT_FALSE(f.atStart()) << f.name << " should keep its run value";
        else
            EXPECT_TRUE(f.atStart()) << f.name << " should be back at its start value";
    }
}

// The selection is a reference to a scene object, so this test needs a running engine, unlike the
// table tests above.
TEST(GlobalVariables, TheResetKeepsTheRememberedSelection) {
    engine::Engine engine;
    auto& selected = engine::GameObject::Create("Selected");
    G::LastEventSystemSelectedObject = engine::Ref<engine::GameObject>(selected);
    GlobalVariables::RestarVariables();
    // Compares the address, so the reference must still lead to the same object and not merely be
    // set.
    EXPECT_EQ(G::LastEventSystemSelectedObject.Get(), &selected);
}

// Score, life, evolution stage and power-up carry over from one scene to the next. Code that
// starts a new run must call RestarVariables itself, as loading a scene will not do it.
TEST(GlobalVariables, TheRunSurvivesASceneChangeWithoutAReset) {
    engine::Engine engine;
    G::Score = 900;
    G::Life = 40;
    G::CurrentEvolutionIndex = 2;
    G::UseSecondLife = true;
    // The scene's build function is empty, so nothing in the new scene could touch the variables.
    engine::SceneRegistry::Register(701, "Elsewhere", [] {});
    engine.LoadScene(701);
    // Frames are run after the request so that the scene change has been carried out before the
    // values are read.
    engine.RunFrames(2);
    EXPECT_EQ(G::Score, 900);
    EXPECT_EQ(G::Life, 40);
    EXPECT_EQ(G::CurrentEvolutionIndex, 2);
    EXPECT_TRUE(G::UseSecondLife);
}
