#pragma once

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace engine {

// A directional light such as the sun: it shines along its object's forward axis. The window
// lights the scene by the first enabled light it finds (a fixed sun without one).
class Light : public Component {
public:
    Color color = Color::White();

    Vector3 direction() const { return transform().forward(); }  // the way the light travels
};

} // namespace engine
