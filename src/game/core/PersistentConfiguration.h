#pragma once

#include "engine/core/Component.h"

// An empty marker component that scenes place on their configuration object.
class PersistentConfiguration : public engine::Component {
public:
    void OnFirstFrame() override {}
};
