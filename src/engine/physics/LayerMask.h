#pragma once

#include <initializer_list>

namespace engine {

// A set of layers (0..31) as a 32-bit mask: bit n stands for layer n.
struct LayerMask {
    static constexpr int AllLayers = ~0;
    static constexpr int Nothing = 0;
    // Layer 2 is the one that ray casts of the default mask pass through.
    static constexpr int IgnoreRaycastLayer = 2;
    // The mask of a ray cast that names none: every layer but IgnoreRaycastLayer.
    static constexpr int DefaultRaycastLayers = ~(1 << IgnoreRaycastLayer);

    // The mask of one layer; empty for a layer outside 0..31.
    static constexpr int Of(int layer) {
        return layer >= 0 && layer < 32 ? static_cast<int>(1u << static_cast<unsigned>(layer)) : 0;
    }
    static constexpr int Of(std::initializer_list<int> layers) {
        int mask = 0;
        for (int layer : layers) mask |= Of(layer);
        return mask;
    }
    static constexpr bool Contains(int mask, int layer) { return (mask & Of(layer)) != 0; }
};

} // namespace engine
