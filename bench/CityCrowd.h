#pragma once

#include <algorithm>
#include <vector>

#include "content/templates/CrowdTemplates.h"
#include "engine/Random.h"
#include "engine/core/Template.h"
#include "engine/math/Vector3.h"

namespace bench_support {

// `count` enemies of the eight kinds in turn, along the city's streets around `centre` (the
// crossings lie on a 26-unit grid), placed by hand so that the crowd's size is the benchmark's.
inline void PlaceCrowdAlongTheStreets(engine::Vector3 centre, int count) {
    using engine::Random;
    for (int i = 0; i < count; ++i) {
        const float along = Random::Range(-60.0f, 60.0f);
        const float street = 26.0f * static_cast<float>(Random::Range(-2, 3));
        const engine::Vector3 at = i % 2 ? engine::Vector3{centre.x + along, 0.0f, centre.z + street}
                                         : engine::Vector3{centre.x + street, 0.0f, centre.z + along};
        engine::Instantiate(engine::Template::Find(content::CrowdTemplates[i % 8]), at);
    }
}

// `count` enemies of the eight kinds in turn, one every 0.8 units of street whatever their number
// (2,000 of them fill every street of the city): of the places spread evenly along all the streets,
// those nearest `centre`.
inline void PlaceCrowdAtStreetDensity(engine::Vector3 centre, int count) {
    using engine::Random;
    using engine::Vector3;
    // The streets run along x and along z at these offsets, from wall to wall.
    constexpr float StreetLines[] = {-65.0f, -39.0f, -13.0f, 13.0f, 39.0f, 65.0f};
    constexpr float StreetHalfLength = 70.0f;
    constexpr float StreetHalfWidth = 5.0f;
    constexpr float Spacing = 0.8f;
    std::vector<Vector3> places;
    for (float line : StreetLines)
        for (float along = -StreetHalfLength + 1.0f; along < StreetHalfLength - 1.0f; along += Spacing) {
            const float across = line + Random::Range(-StreetHalfWidth + 1.0f, StreetHalfWidth - 1.0f);
            places.push_back({along, 0.0f, across});
            places.push_back({across, 0.0f, along});
        }
    std::stable_sort(places.begin(), places.end(), [&](Vector3 a, Vector3 b) {
        return (a - centre).SqrMagnitude() < (b - centre).SqrMagnitude();
    });
    for (int i = 0; i < count && i < static_cast<int>(places.size()); ++i)
        engine::Instantiate(engine::Template::Find(content::CrowdTemplates[i % 8]), places[static_cast<std::size_t>(i)]);
}

} // namespace bench_support
