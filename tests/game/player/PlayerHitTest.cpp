/*
 * Calls PlayerActions::Hit directly and checks what one hit does to the life, the evolution
 * counter, the animation triggers, the sounds and the gamepad motors. A table pairs a starting
 * situation with an expected outcome, and the checks are derived from that outcome. Most of the
 * state lives in static GlobalVariables, which a new PlayerYard resets, so a case has to set its
 * values after building the yard and before the hit.
 */
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "PlayerYard.h"
#include "engine/Log.h"
#include "engine/input/Gamepad.h"

using player_yard::PlayerYard;

namespace {

// Compares addresses, not names: a clip matches only if it is the very object stored in the yard's
// list. A null clip, meaning nothing was played, matches no entry.
bool IsOneOf(const engine::AudioClip* clip, const std::vector<player_yard::Clip>& clips) {
    for (const auto& c : clips)
        if (c.get() == clip) return true;
    return false;
}

} // namespace

TEST(PlayerHit, FollowsTheDamageTable) {
    // Ignored leaves everything as it was. Hurt takes life, SecondLife refills it, Dies ends the
    // run with the death animation, and EndsWithoutDeath ends the run without firing DieTrigger.
    enum class Outcome { Ignored, Hurt, SecondLife, Dies, EndsWithoutDeath };
    struct Case {
        const char* name;
        std::function<void(PlayerYard&)> set;
        Outcome outcome;
    };
    const Case cases[] = {
        {"a plain hit", [](PlayerYard&) {}, Outcome::Hurt},
        {"during a roll", [](PlayerYard& y) { y.actions->Roll(); }, Outcome::Ignored},
        {"during the combo",
         [](PlayerYard& y) {
             // Both parts are needed to ignore the hit: the later rows show that a normal attack,
             // or the variant 3 without an attack, still lets it through.
             y.hub->isAttacking = true;
             y.animator->SetFloat("AttackType", 3.0f);
         },
         Outcome::Ignored},
        {"during a normal attack", [](PlayerYard& y) { y.actions->Attack(); }, Outcome::Hurt},
        {"with the combo's variant but no attack", [](PlayerYard& y) { y.animator->SetFloat("AttackType", 3.0f); },
         Outcome::Hurt},
        {"with hits switched off", [](PlayerYard& y) { y.actions->canHit = false; }, Outcome::Ignored},
        {"after the game over", [](PlayerYard&) { GlobalVariables::GameOver = true; }, Outcome::Ignored},
        {"while evolving", [](PlayerYard&) { GlobalVariables::IsEvolving = true; }, Outcome::Ignored},
        {"taking the life to exactly 0", [](PlayerYard&) { GlobalVariables::Life = 10; }, Outcome::Dies},
        {"taking the life below 0", [](PlayerYard&) { GlobalVariables::Life = 4; }, Outcome::Dies},
        {"with the second life",
         [](PlayerYard&) {
             GlobalVariables::Life = 10;
             GlobalVariables::UseSecondLife = true;
         },
         Outcome::SecondLife},
        {"with death switched off",
         [](PlayerYard& y) {
             GlobalVariables::Life = 10;
             y.actions->canDie = false;
         },
         Outcome::EndsWithoutDeath},
    };
    for (const Case& c : cases) {
        PlayerYard yard;
        engine::Gamepad& pad = engine::Gamepad::Attach();
        yard.engine.Frame();
        // A maximum of 150 differs from the usual 100, so a refill by the second life can be told
        // from a plain reset. It is set before c.set so that a case could still override it.
        GlobalVariables::MaxLife = 150;
        GlobalVariables::EvolutionPointsCounter = 5;
        c.set(yard);
        // Read after c.set, because some cases lower the life to 10 or 4 first.
        const int lifeBefore = GlobalVariables::Life;
        const auto soundsBefore = engine::AudioSource::PlayCount();

        engine::LogCapture capture;
        yard.actions->Hit();

        const bool applies = c.outcome != Outcome::Ignored;
        const bool ends = c.outcome == Outcome::Dies || c.outcome == Outcome::EndsWithoutDeath;
        EXPECT_EQ(yard.Pending("HitTrigger"), applies) << c.name;
        EXPECT_EQ(yard.Pending("DieTrigger"), c.outcome == Outcome::Dies) << c.name;
        EXPECT_EQ(capture.Contains("GAME OVER->"), ends) << c.name;
        EXPECT_FLOAT_EQ(pad.lowFrequencyMotor(), applies ? 0.1f : 0.0f) << c.name;
        EXPECT_FLOAT_EQ(pad.highFrequencyMotor(), applies ? 0.35f : 0.0f) << c.name;
        const int sounds = static_cast<int>(engine::AudioSource::PlayCount() - soundsBefore);
        // A death plays two clips, the hurt voice and then the death voice, so the last clip must
        // come from the death list. Ending without death plays one.
        EXPECT_EQ(sounds, !applies ? 0 : c.outcome == Outcome::Dies ? 2 : 1) << c.name;
        if (applies) {
            EXPECT_TRUE(IsOneOf(yard.voice->LastPlayedClip(), c.outcome == Outcome::Dies ? yard.dieClips : yard.hitClips))
                << c.name;
        }
        if (!ends) {
            // The game over resets the run, so counter and life are checked only without one.
            EXPECT_EQ(GlobalVariables::EvolutionPointsCounter, applies ? 4 : 5) << c.name;
            // With life 10 and the second life, the hit would reach 0 but the life becomes 150. A
            // plain hit goes from 100 to 90.
            const int lifeAfter = c.outcome == Outcome::Ignored      ? lifeBefore
                                  : c.outcome == Outcome::SecondLife ? 150
                                                                     : lifeBefore - 10;
            EXPECT_EQ(GlobalVariables::Life, lifeAfter) << c.name;
            EXPECT_FALSE(GlobalVariables::UseSecondLife) << c.name;
        }
        // The pad is attached through a static call and is not part of the yard, so it is removed
        // before the next case attaches its own.
        engine::Gamepad::Detach();
    }
}

TEST(PlayerHit, TheSecondLifeIsSpentOnce) {
    PlayerYard yard;
    yard.engine.Frame();
    GlobalVariables::UseSecondLife = true;
    GlobalVariables::Life = 10;
    yard.actions->Hit();
    EXPECT_EQ(GlobalVariables::Life, GlobalVariables::MaxLife);
    EXPECT_FALSE(GlobalVariables::GameOver);

    // The same life of 10 now ends the run, because the first hit used up the second life.
    GlobalVariables::Life = 10;
    engine::LogCapture capture;
    yard.actions->Hit();
    EXPECT_TRUE(capture.Contains("GAME OVER->"));
    EXPECT_TRUE(yard.Pending("DieTrigger"));
}

TEST(PlayerHit, TakesTheCurrentDamageFactorAndPlaysTheHurtAnimation) {
    PlayerYard yard;
    yard.engine.Frame();
    GlobalVariables::DamageFactor = 25;
    yard.actions->Hit();
    EXPECT_EQ(GlobalVariables::Life, 75);
    // Waits until the blend into Hurt is over, which takes 0.05 s in the yard's machine and so
    // fits well within 10 frames.
    ASSERT_TRUE(yard.FramesUntilState("Hurt", 10));
    EXPECT_TRUE(yard.hub->isBeingHitted);
    ASSERT_TRUE(yard.FramesUntilState("MovementBlendTree", 120));
    EXPECT_FALSE(yard.hub->isBeingHitted);
}
