/*
 * Puts one box into the scene, with the same size for collider and mesh so that what is seen is
 * what blocks. The position is the box's centre: a wall 4 high stands on the ground at y 2.
 */
#include "content/scenes/Scenery.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/MeshRenderer.h"

namespace content {

using namespace engine;

void Scenery(const std::string& name, Vector3 centre, Vector3 size, Color color, const char* tag) {
    GameObject& object = GameObject::Create(name);
    object.SetTag(tag);
    object.transform().SetPosition(centre);
    object.AddComponent<BoxCollider>().size = size;
    MeshRenderer& look = object.AddComponent<MeshRenderer>();
    look.size = size;
    look.SetMaterial(std::make_shared<Material>(name, color));
}

} // namespace content
