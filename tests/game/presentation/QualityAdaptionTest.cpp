/*
 * Drives the automatic quality adaptation with chosen frame times and checks what it does at the
 * end of each interval: step the quality level down, step it up, or count the interval as calm.
 * The fixture owns an engine and one adapting object, and uses the logged mean as the signal that
 * a check has run. Where no lines are written, the tests count frames by time instead. The
 * counters, the level and the log are then compared, up to the point where the component removes
 * itself.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/Build.h"
#include "engine/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/rendering/QualitySettings.h"
#include "presentation/QualityAdaption.h"

using namespace engine;

namespace {

// Frame deltas whose rates are exact floats.
constexpr double Slow = 1.0 / 16.0;  // below 25 frames a second
// 32 frames a second, between the two limits, so no step follows.
constexpr double Calm = 1.0 / 32.0;
constexpr double Fast = 1.0 / 64.0;  // above 40
constexpr double AtLower = 1.0 / 25.0;
constexpr double AtUpper = 1.0 / 40.0;
constexpr int IntervalSeconds = 10;

// The mean, flicker and stable texts must match the component's log wording exactly; Interval
// finds the end of a check by the first of them.
const std::string MeanLine = "Current Average Framerate is: ";
const std::string FlickerLine = "Flickering detected, staying at ";
const std::string StableLine = "Framerate is stable now, removing automatic adaptation.";

// A scene holding only the adaptation, at the middle quality level, stepped with frame deltas
// chosen per frame.
struct QualityRun {
    Engine engine;
    GameObject* object = nullptr;

    QualityRun() {
        // The level is global and survives from one run to the next, so each run sets it back.
        // From level 1 there is room for one step either way: 0 is Low and 2 is High.
        QualitySettings::SetLevel(1);
        object = &GameObject::Create("QualityAdaption");
        object->AddComponent<QualityAdaption>();
    }

    // Looked up afresh at each call, because the component may remove itself during a frame; the
    // result is then null and an older pointer must not be used.
    QualityAdaption* Adaption() const { return object->GetComponent<QualityAdaption>(); }

    // Frames of `delta` until the next check has run, seen by its line.
    void Interval(const LogCapture& log, double delta) {
        const int before = log.CountOf(MeanLine);
        // The cap turns a check that never comes into a failure instead of an endless loop. At the
        // fast delta it allows 62.5 s, well over one interval.
        for (int frame = 0; frame < 4000 && log.CountOf(MeanLine) == before; ++frame) engine.Frame(delta);
        ASSERT_EQ(log.CountOf(MeanLine), before + 1);
    }
    void Intervals(const LogCapture& log, const std::vector<double>& deltas) {
        // A fatal assertion only leaves the function it stands in, so this wrapper is needed to
        // stop the remaining intervals too.
        for (double delta : deltas) ASSERT_NO_FATAL_FAILURE(Interval(log, delta));
    }
    // Without lines: frames of an exact delta covering `count` intervals from the first frame.
    void Frames(double delta, double seconds) {
        // Rounded and not truncated, so that a quotient a hair below a whole number does not lose
        // a frame.
        const int count = static_cast<int>(std::lround(seconds / delta));
        for (int i = 0; i < count; ++i) engine.Frame(delta);
    }
};

} // namespace

TEST(QualityAdaption, TheMeanIsOfThePerFrameRatesAndIsLoggedAsText) {
    LogCapture log;
    QualityRun run;
    // Half the interval slow, half fast: 80 frames at 16 and 324 at 64 make a mean of the frames'
    // rates of about 54, where counting frames over the time would give 40.
    run.Frames(Slow, 5.0);
    // The wait begins with the first frame, at 1/16 s, and so ends at 10.0625 s. That is why 324
    // fast frames follow and not 320; the frame of the check is part of the mean.
    run.Interval(log, Fast);
    ASSERT_EQ(log.CountOf(MeanLine), 1);
    EXPECT_TRUE(log.Contains("Increasing Quality Level, now High"));
    for (const LogLine& line : log.Lines())
        if (line.text.rfind(MeanLine, 0) == 0) {
            EXPECT_EQ(line.level, LogLevel::Info);
            EXPECT_NEAR(std::stof(line.text.substr(MeanLine.size())), (80.0f * 16 + 324.0f * 64) / 404.0f, 1e-3f)
                << line.text;
        }

    // The next interval measures afresh.
    run.Interval(log, Slow);
    // Exactly 16 is possible only if nothing of the fast frames was carried over.
    EXPECT_TRUE(log.Contains(MeanLine + "16"));
}

TEST(QualityAdaption, StepsAndCountsByTheMeanOfEachInterval) {
    struct Case {
        const char* name;
        std::vector<double> intervals;
        int level;
        int stability;
        int flickering;
        bool removed;
    };
    // Stability gains one for a calm interval and loses one for a step: calm, calm, fast, calm,
    // calm gives 1, 2, 1, 2, 3, and reaching 4 removes the component. Flickering counts changes of
    // direction, starting as if the last step had been upward, so a first step down counts and a
    // first step up does not.
    const Case cases[] = {
        {"a first step down counts a flicker", {Slow}, 0, -1, 1, false},
        {"steps down in a row count one flicker", {Slow, Slow, Slow}, 0, -3, 1, false},
        {"a first step up counts none", {Fast}, 2, -1, 0, false},
        {"up then down counts one", {Fast, Slow}, 1, -2, 1, false},
        {"down, up, down removes it", {Slow, Fast, Slow}, 0, -3, 2, true},
        {"an upward change counts but acts at the next step down", {Slow, Fast, Fast}, 2, -3, 2, false},
        {"four calm intervals remove it", {Calm, Calm, Calm, Calm}, 1, 4, 0, true},
        {"three do not", {Calm, Calm, Calm}, 1, 3, 0, false},
        {"a step in between sets the count back", {Calm, Calm, Fast, Calm, Calm}, 2, 3, 0, false},
        {"two more calm ones then remove it", {Calm, Calm, Fast, Calm, Calm, Calm}, 2, 4, 0, true},
        {"means of exactly 25 and 40 are calm", {AtLower, AtUpper, AtLower, AtUpper}, 1, 4, 0, true},
        {"at the top a step changes nothing but counts", {Fast, Fast, Fast}, 2, -3, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        QualityRun run;
        ASSERT_NO_FATAL_FAILURE(run.Intervals(log, c.intervals));
        EXPECT_EQ(QualitySettings::Level(), c.level);
        QualityAdaption* adaption = run.Adaption();
        // In the rows that end in removal there are no counters left to read, so the mean lines
        // and the level are compared instead.
        EXPECT_EQ(adaption == nullptr, c.removed);
        if (adaption) {
            EXPECT_EQ(adaption->stability, c.stability);
            EXPECT_EQ(adaption->flickering, c.flickering);
            // Interval returns right after the frame of the check, so the measurement must already
            // be back at zero here.
            EXPECT_EQ(adaption->numberOfDataPoints, 0);
            EXPECT_EQ(adaption->currentAverageFps, 0.0f);
        } else {
            // Gone: it measures and checks no more, and the level stays.
            run.Frames(Fast, 3.0 * IntervalSeconds);
            EXPECT_EQ(log.CountOf(MeanLine), static_cast<int>(c.intervals.size()));
            EXPECT_EQ(QualitySettings::Level(), c.level);
        }
    }
}

TEST(QualityAdaption, EachStepAndEachRemovalIsLoggedWithTheLevelsName) {
    LogCapture log;
    {
        // Kept in its own block so that this run and its engine are gone before the next one is
        // built.
        QualityRun run;
        run.Intervals(log, {Slow, Fast, Slow});
    }
    // The order within a check is fixed: first the mean, then the step, then the reason for
    // removal. The last step has been taken already, so the flicker line names Low.
    const std::vector<std::string> expected = {
        MeanLine + "16", "Reducing Quality Level, now Low", MeanLine + "64", "Increasing Quality Level, now Medium",
        MeanLine + "16", "Reducing Quality Level, now Low", "Flickering detected, staying at Low to stabilise.",
    };
    ASSERT_EQ(log.Lines().size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(log.Lines()[i].text, expected[i]);
        EXPECT_EQ(log.Lines()[i].level, LogLevel::Info);
    }

    log.Clear();
    QualityRun calm;
    calm.Intervals(log, {Calm, Calm, Calm, Calm});
    // Four means and the one line about the removal; calm intervals log nothing else.
    ASSERT_EQ(log.Lines().size(), 5u);
    EXPECT_EQ(log.Lines().back().text, StableLine);
}

TEST(QualityAdaption, ZeroDeltaFramesMakeTheMeanInfiniteThenNaNAndTheIntervalCountsAsCalm) {
    LogCapture log;
    QualityRun run;
    // A delta of zero gives a rate of 1 / 0, which is infinite in floating point.
    run.engine.Frame(0.0);
    EXPECT_TRUE(std::isinf(run.Adaption()->currentAverageFps));
    EXPECT_GT(run.Adaption()->currentAverageFps, 0.0f);
    run.engine.Frame(Calm);
    // Moving a mean by (rate - mean) / n leads here: infinity plus minus infinity is NaN, and
    // every later frame of the interval keeps it.
    EXPECT_TRUE(std::isnan(run.Adaption()->currentAverageFps));
    run.Interval(log, Calm);
    EXPECT_TRUE(log.Contains(MeanLine + "NaN"));
    // NaN is neither below 25 nor above 40, so neither step is taken and the interval falls
    // through to the calm case.
    EXPECT_EQ(run.Adaption()->stability, 1);
    EXPECT_EQ(QualitySettings::Level(), 1);

    // A paused stretch inside a later interval does the same, and the wait stands meanwhile.
    run.engine.Frame(Fast);
    Time::SetTimeScale(0.0f);
    run.engine.RunFrames(900);
    EXPECT_TRUE(std::isnan(run.Adaption()->currentAverageFps));
    EXPECT_EQ(log.CountOf(MeanLine), 1);
    Time::SetTimeScale(1.0f);
    // Without the NaN these fast frames would have raised the level.
    run.Interval(log, Fast);
    EXPECT_TRUE(log.Contains(MeanLine + "NaN"));
    EXPECT_EQ(run.Adaption()->stability, 2);
    EXPECT_EQ(run.Adaption()->flickering, 0);
    EXPECT_EQ(QualitySettings::Level(), 1);
}

TEST(QualityAdaption, OneCheckCanWriteBothRemovalLines) {
    LogCapture log;
    QualityRun run;
    // A scene that preset the counters: stable enough, one change of direction already.
    run.Adaption()->stability = 5;
    run.Adaption()->flickering = 1;
    run.Interval(log, Slow);
    EXPECT_EQ(log.CountOf(FlickerLine), 1);
    EXPECT_EQ(log.CountOf(StableLine), 1);
    EXPECT_EQ(run.Adaption(), nullptr);
}

TEST(QualityAdaption, ReadsTheIntervalAnewBeforeEachWait) {
    LogCapture log;
    QualityRun run;
    // Lets the first wait begin with the old interval of 10 s; the change after it can only reach
    // the next wait.
    run.engine.Frame(Calm);
    run.Adaption()->TimeIntervalToAdaptQualitySettings = 2.0f;
    run.Interval(log, Calm);
    EXPECT_GE(run.engine.clock().time, 10.0) << "the first wait had begun";
    const double checked = run.engine.clock().time;
    run.Interval(log, Calm);
    EXPECT_NEAR(run.engine.clock().time - checked, 2.0, 1e-9);
}

TEST(QualityAdaption, OutsideDevelopmentBuildsItWritesNoLine) {
    LogCapture log;
    // Interval cannot be used from here on, as it waits for a logged line; the runs below go by
    // time.
    Build::SetDevelopment(false);
    {
        QualityRun run;
        run.Frames(Slow, IntervalSeconds);
        run.Frames(Fast, IntervalSeconds);
        run.Frames(Slow, IntervalSeconds);
        // The third wait ends at 30.0625 s, one slow frame after the three stretches. The few
        // frames that spill into a neighbouring interval do not change its direction: the first
        // mean is (160 * 16 + 4 * 64) / 164, about 17.
        run.engine.Frame(Slow);
        EXPECT_EQ(run.Adaption(), nullptr) << "it adapts and removes itself all the same";
        EXPECT_EQ(QualitySettings::Level(), 0);
    }
    {
        QualityRun calm;
        // The extra second covers the late start of the first wait.
        calm.Frames(Calm, 4.0 * IntervalSeconds + 1.0);
        EXPECT_EQ(calm.Adaption(), nullptr);
    }
    // The flag is global, so it is put back for the tests that rely on logged lines.
    Build::SetDevelopment(true);
    EXPECT_TRUE(log.Lines().empty());
}
