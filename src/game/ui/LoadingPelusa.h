#pragma once

#include "engine/core/Component.h"

// A scene component of the loading screens with nothing to do.
class LoadingPelusa : public engine::Component {
public:
    void OnFirstFrame() override {}
    void OnFrame() override {}
};
