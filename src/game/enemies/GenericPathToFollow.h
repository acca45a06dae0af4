#pragma once

#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Transform;
}

// A shared set of destinations: each spawn path that uses it ends its route at one of them.
class GenericPathToFollow : public engine::Component {
public:
    std::vector<engine::Ref<engine::Transform>> genericPaths;

    const std::vector<engine::Ref<engine::Transform>>& GenericPaths() const { return genericPaths; }
    std::vector<engine::Ref<engine::Transform>>& GenericPaths() { return genericPaths; }
    void SetGenericPaths(std::vector<engine::Ref<engine::Transform>> value) { genericPaths = std::move(value); }

    // Developer action: a new "Path Point" child at the origin, appended to the destinations.
    void CreatePoint();

protected:
    void WireOperations(engine::Wiring& wiring) override;
};
