#pragma once

#include "engine/math/Vector3.h"
#include "engine/rendering/Renderer.h"

namespace engine {

// Draws the object as a simple solid in the main colour of its first material (grey without
// one). A windowed run draws every enabled renderer; headless runs only keep it.
class MeshRenderer : public Renderer {
public:
    enum class Mesh { Box, Sphere, Capsule, Plane };

    Mesh mesh = Mesh::Box;
    // Extents in the object's own frame, before its scale: a box's edges, a sphere's diameters,
    // a capsule's diameter (x, z) and whole height (y, along its axis), a plane's x and z edges
    // (it faces up).
    Vector3 size = Vector3::One();
    Vector3 center = Vector3::Zero();  // of the solid, in the object's own frame
};

} // namespace engine
