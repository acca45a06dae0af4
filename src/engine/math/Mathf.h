#pragma once

#include <limits>

namespace engine {

// Scalar helpers. Angles are in degrees unless a name says otherwise.
struct Mathf {
    static constexpr float Pi = 3.14159265358979323846f;
    static constexpr float Deg2Rad = Pi / 180.0f;
    static constexpr float Rad2Deg = 180.0f / Pi;
    // The smallest positive float; Approximately uses eight of them as its floor near zero.
    static constexpr float Epsilon = std::numeric_limits<float>::denorm_min();
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    static float Clamp(float value, float min, float max);
    static int Clamp(int value, int min, int max);
    static float Clamp01(float value);
    static float Lerp(float a, float b, float t);  // t clamped to 0..1
    static float LerpUnclamped(float a, float b, float t);
    // Where value lies between a and b, clamped to 0..1; 0 when a == b.
    static float InverseLerp(float a, float b, float value);
    // Steps at most maxDelta toward target, landing on it exactly when within reach.
    static float MoveTowards(float current, float target, float maxDelta);
    // True when a and b differ by less than a millionth of the larger one (or by a few
    // denormals near zero).
    static bool Approximately(float a, float b);
    static float Sign(float value);  // 1 for value >= 0, -1 otherwise
    // Wraps t into [0, length]; 0 when length <= 0.
    static float Repeat(float t, float length);
    // Goes 0 -> length -> 0 as t grows.
    static float PingPong(float t, float length);
    // Shortest signed difference from current to target, in (-180, 180].
    static float DeltaAngle(float current, float target);
    // Lerp along the shortest way round; t clamped to 0..1.
    static float LerpAngle(float a, float b, float t);
    static float MoveTowardsAngle(float current, float target, float maxDelta);
    // Critically damped spring toward target, reaching it in about smoothTime seconds.
    // currentVelocity is carried between calls. A deltaTime <= 0 leaves everything as is;
    // smoothTime is floored at 0.0001 so it never divides by zero.
    static float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                            float maxSpeed, float deltaTime);
};

} // namespace engine
