/*
 * Averages the frame rate over an interval and moves the quality level by at most one step at its
 * end. OnFrame feeds the mean on each frame, while the routine started at the first frame wakes
 * once per interval, judges that mean and clears it. Two counters, one for calm and one for
 * changes of direction, decide when the adaptation ends.
 */
#include "presentation/QualityAdaption.h"

#include <string>

#include "engine/Build.h"
#include "engine/Log.h"
#include "engine/TextFormat.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/rendering/QualitySettings.h"

namespace {

constexpr int FlickerLimit = 2;
constexpr int StableIntervals = 4;

// The adaptation's lines exist only in development builds.
void DevelopmentLog(const std::string& text) {
    if (engine::Build::IsDevelopment()) engine::Log::Info(text);
}

} // namespace

void QualityAdaption::OnFirstFrame() { StartRoutine(AdaptQuality()); }

void QualityAdaption::OnFrame() { UpdateCumulativeAverageFPS(1.0f / engine::Time::DeltaTime()); }

float QualityAdaption::UpdateCumulativeAverageFPS(float newFPS) {
    ++numberOfDataPoints;
    // Running mean without a stored sum: rates of 30 and then 60 give 30, then 30 + (60 - 30) / 2
    // = 45.
    currentAverageFps += (newFPS - currentAverageFps) / static_cast<float>(numberOfDataPoints);
    return currentAverageFps;
}

engine::Routine QualityAdaption::AdaptQuality() {
    using engine::QualitySettings;
    for (;;) {
        co_await engine::Seconds(TimeIntervalToAdaptQualitySettings);
        DevelopmentLog("Current Average Framerate is: " + engine::TextFormat::Float(currentAverageFps));

        if (currentAverageFps < LowerFPSThreshold) {
            QualitySettings::DecreaseLevel();
            --stability;
            // Steps down, then up count 1, then 2 and end the adaptation; a first step up counts
            // nothing.
            if (!lastMovementWasDown) ++flickering;
            lastMovementWasDown = true;
            DevelopmentLog("Reducing Quality Level, now " + QualitySettings::LevelName());
            // Removal takes effect at the end of the frame; the rest of the check still runs.
            if (flickering >= FlickerLimit) {
                DevelopmentLog("Flickering detected, staying at " + QualitySettings::LevelName() + " to stabilise.");
                engine::Destroy(*this);
            }
        } else if (currentAverageFps > UpperFPSThreshold) {
            QualitySettings::IncreaseLevel();
            --stability;
            if (lastMovementWasDown) ++flickering;
            lastMovementWasDown = false;
            DevelopmentLog("Increasing Quality Level, now " + QualitySettings::LevelName());
        } else {
            ++stability;
        }

        // Steps delay this: calm, calm, step, calm, calm, calm gives 1, 2, 1, 2, 3, 4.
        if (stability >= StableIntervals) {
            DevelopmentLog("Framerate is stable now, removing automatic adaptation.");
            engine::Destroy(*this);
        }

        numberOfDataPoints = 0;
        currentAverageFps = 0.0f;
    }
}
