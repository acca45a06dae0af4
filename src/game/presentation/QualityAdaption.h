#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

// Steps the graphics quality level by the measured frame rate: every interval, a mean below
// the lower threshold steps it down, one above the upper threshold steps it up. Once the rate
// has been calm for four intervals (net of steps), or the level starts flickering between two
// values, the component removes itself and the level stays where it is.
class QualityAdaption : public engine::Component {
public:
    int numberOfDataPoints = 0;
    float currentAverageFps = 0.0f;  // mean of the per-frame rates of the current interval
    float TimeIntervalToAdaptQualitySettings = 10.0f;
    float LowerFPSThreshold = 25.0f;
    float UpperFPSThreshold = 40.0f;
    int stability = 0;               // +1 per calm interval, -1 per step; may go negative
    bool lastMovementWasDown = false;
    int flickering = 0;              // direction changes, a first step down included

    void OnFirstFrame() override;
    void OnFrame() override;

private:
    // A frame of delta 0 adds an infinite rate, and the mean then turns into NaN: such an
    // interval compares neither below nor above the thresholds, so it counts as calm.
    float UpdateCumulativeAverageFPS(float newFPS);
    engine::Routine AdaptQuality();
};
