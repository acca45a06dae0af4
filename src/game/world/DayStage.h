#pragma once

#include <string>

#include "engine/math/Color.h"

// One stage of the day: the colours the lighting blends toward.
struct DayStage {
    std::string Name;  // for the editor
    engine::Color RealtimeLightColor;
    engine::Color AmbientColor;
    engine::Color SkyboxColor;
};
