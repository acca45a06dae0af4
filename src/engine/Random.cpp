#include "engine/Random.h"

#include <algorithm>
#include <array>

namespace engine {

namespace {

using State = std::array<std::uint64_t, 4>;

constexpr std::uint64_t SplitMix64(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

// Four distinct splitmix64 outputs can never all be zero, the one state xoshiro must avoid.
constexpr State SeedState(std::uint64_t seed) {
    State s{};
    for (auto& word : s) word = SplitMix64(seed);
    return s;
}

constexpr std::uint64_t Rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

State state = SeedState(0);

std::uint64_t Next() {
    const std::uint64_t result = Rotl(state[1] * 5, 7) * 9;
    const std::uint64_t t = state[1] << 17;
    state[2] ^= state[0];
    state[3] ^= state[1];
    state[1] ^= state[2];
    state[0] ^= state[3];
    state[2] ^= t;
    state[3] = Rotl(state[3], 45);
    return result;
}

} // namespace

void Random::InitState(std::uint64_t seed) { state = SeedState(seed); }

std::uint64_t Random::Below(std::uint64_t bound) {
    if (bound == 0) return 0;
    // Reject the lowest 2^64 mod bound draws so every residue is hit equally often.
    const std::uint64_t threshold = (0 - bound) % bound;
    for (;;) {
        const std::uint64_t r = Next();
        if (r >= threshold) return r % bound;
    }
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // In 64 bits the span of any two ints fits, Range(INT_MIN, INT_MAX) included.
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    return static_cast<int>(minInclusive + static_cast<std::int64_t>(Below(span)));
}

float Random::Range(float minInclusive, float maxInclusive) {
    const double t = Value();
    const double value = minInclusive + (static_cast<double>(maxInclusive) - minInclusive) * t;
    return std::clamp(static_cast<float>(value), std::min(minInclusive, maxInclusive),
                      std::max(minInclusive, maxInclusive));
}

float Random::Value() {
    // 2^24 + 1 evenly spaced floats from 0 to 1, each exactly representable.
    constexpr std::uint64_t kSteps = std::uint64_t{1} << 24;
    return static_cast<float>(Below(kSteps + 1)) / static_cast<float>(kSteps);
}

Vector3 Random::InsideUnitSphere() {
    for (;;) {
        const Vector3 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (p.Magnitude() <= 1.0f) return p;
    }
}

Vector2 Random::InsideUnitCircle() {
    for (;;) {
        const Vector2 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (p.Magnitude() <= 1.0f) return p;
    }
}

Vector3 Random::OnUnitSphere() {
    for (;;) {
        // Points too near the centre have an unreliable direction.
        const Vector3 p = InsideUnitSphere();
        if (p.SqrMagnitude() > 1e-4f) return p.Normalized();
    }
}

} // namespace engine
