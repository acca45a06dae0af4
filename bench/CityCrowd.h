#pragma once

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

} // namespace bench_support
