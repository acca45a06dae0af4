#include "content/scenes/Scenery.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/rendering/MeshRenderer.h"

namespace content {

using namespace engine;

void Scenery(const std::string& name, Vector3 centre, Vector3 size, Color color) {
    GameObject& object = GameObject::Create(name);
    object.SetTag("Scenery");
    object.transform().SetPosition(centre);
    object.AddComponent<BoxCollider>().size = size;
    MeshRenderer& look = object.AddComponent<MeshRenderer>();
    look.size = size;
    look.color = color;
}

} // namespace content
