#include "content/templates/CarTemplates.h"

#include "content/templates/Layers.h"

#include <array>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/MeshRenderer.h"
#include "world/Car.h"
#include "world/CarCharacterDetection.h"
#include "world/CarFixPosition.h"
#include "world/CarsSpawnManager.h"
#include "world/RotateWheel.h"

namespace content {

namespace {

using namespace engine;

// One car's look: body colour and length (the last three are vans).
struct Model {
    Color body;
    float length;
};
constexpr std::array<Model, 12> Models = {{
    {{0.80f, 0.10f, 0.10f}, 4.0f}, {{0.95f, 0.80f, 0.10f}, 4.0f}, {{0.15f, 0.35f, 0.80f}, 4.0f},
    {{0.90f, 0.90f, 0.88f}, 4.0f}, {{0.12f, 0.12f, 0.14f}, 4.0f}, {{0.20f, 0.60f, 0.30f}, 4.0f},
    {{0.55f, 0.55f, 0.60f}, 4.2f}, {{0.60f, 0.25f, 0.55f}, 4.2f}, {{0.95f, 0.50f, 0.15f}, 4.2f},
    {{0.85f, 0.85f, 0.85f}, 5.0f}, {{0.30f, 0.45f, 0.35f}, 5.0f}, {{0.45f, 0.30f, 0.20f}, 5.0f},
}};
constexpr float Width = 2.0f;
constexpr float BodyHeight = 1.0f;
constexpr float Clearance = 0.3f;  // under the body
constexpr float WheelSize = 0.7f;
constexpr Color WheelColor = {0.08f, 0.08f, 0.08f};
constexpr Color GlassColor = {0.25f, 0.35f, 0.45f};
constexpr Color ShadowColor = {0.0f, 0.0f, 0.0f, 0.35f};
// The characters halt a car from its front trigger; the look-ahead ray also meets other cars.
// Neither ever holds the ground or the blocks (layer 0).
constexpr int CharacterLayers = LayerMask::Of({PlayerLayer, CrowdLayer});
constexpr int ViewLayers = LayerMask::Of({PlayerLayer, CrowdLayer, CarLayer});

MeshRenderer& Look(GameObject& object, MeshRenderer::Mesh mesh, Vector3 size, Vector3 center, const char* name, Color color) {
    MeshRenderer& look = object.AddComponent<MeshRenderer>();
    look.mesh = mesh;
    look.size = size;
    look.center = center;
    look.SetMaterial(std::make_shared<Material>(name, color));
    return look;
}

GameObject& BuildCar(const std::string& name, const Model& model) {
    // Cars never touch one another or what only the player takes: a queue is kept by the ray,
    // which still sees the cars, and a front trigger counts only characters.
    Physics::IgnoreLayerCollision(CarLayer, CarLayer);
    Physics::IgnoreLayerCollision(CarLayer, PlayerTriggerLayer);
    GameObject& root = GameObject::Create(name);
    root.SetLayer(CarLayer);
    Car& car = root.AddComponent<Car>();
    car.viewLayerMask = ViewLayers;
    const float half = model.length / 2.0f;
    const Vector3 bodyCenter{0.0f, Clearance + BodyHeight / 2.0f, 0.0f};
    root.AddComponent<BoxCollider>().size = {Width, BodyHeight, model.length};
    root.GetComponent<BoxCollider>()->center = bodyCenter;
    Look(root, MeshRenderer::Mesh::Box, {Width, BodyHeight, model.length}, bodyCenter, name.c_str(), model.body);

    GameObject& cabin = GameObject::Create("Cabin", &root.transform());
    cabin.transform().SetLocalPosition({0.0f, Clearance + BodyHeight + 0.35f, -0.2f});
    Look(cabin, MeshRenderer::Mesh::Box, {Width * 0.85f, 0.7f, model.length * 0.5f}, Vector3::Zero(), "Glass", GlassColor);

    // The ray starts inside the car's own body, which it therefore never meets, and sweeps at
    // that height: both markers hang from the root.
    Transform& origin = GameObject::Create("OriginOfView", &root.transform()).transform();
    origin.SetLocalPosition({0.0f, bodyCenter.y, half - 0.1f});
    Transform& end = GameObject::Create("EndOfView", &root.transform()).transform();
    end.SetLocalPosition({0.0f, bodyCenter.y, car.distanceOfView});
    car.originOfView = Ref<Transform>(origin);
    car.endOfView = Ref<Transform>(end);

    // Clear of the ground, so that it holds only what stands in front.
    GameObject& front = GameObject::Create("CarCharacterDetection", &root.transform());
    front.SetLayer(CarLayer);
    front.transform().SetLocalPosition({0.0f, 0.95f, half + 1.2f});
    BoxCollider& zone = front.AddComponent<BoxCollider>();
    zone.isTrigger = true;
    zone.size = {Width + 0.2f, 1.5f, 2.4f};
    front.AddComponent<Rigidbody>().isKinematic = true;
    CarCharacterDetection& detection = front.AddComponent<CarCharacterDetection>();
    detection.viewLayerMask = CharacterLayers;
    car.carCharacterDetection = Ref<CarCharacterDetection>(detection);

    for (float side : {-1.0f, 1.0f})
        for (float end : {-1.0f, 1.0f}) {
            GameObject& wheel = GameObject::Create("Wheel", &root.transform());
            wheel.transform().SetLocalPosition({side * (Width / 2.0f + 0.05f), WheelSize / 2.0f, end * (half - 0.8f)});
            Look(wheel, MeshRenderer::Mesh::Box, {0.25f, WheelSize, WheelSize}, Vector3::Zero(), "Tyre", WheelColor);
            wheel.AddComponent<RotateWheel>();
        }

    // A pivot held at the car's position, with the car's shadow just above the road.
    GameObject& pivot = GameObject::Create("CarFixPosition", &root.transform());
    pivot.AddComponent<CarFixPosition>();
    GameObject& shadow = GameObject::Create("CarShadow", &pivot.transform());
    shadow.transform().SetLocalPosition({0.0f, 0.02f, 0.0f});
    Look(shadow, MeshRenderer::Mesh::Plane, {Width + 0.4f, 0.0f, model.length + 0.4f}, Vector3::Zero(), "CarShadow", ShadowColor);
    return root;
}

} // namespace

void RegisterCarTemplates() {
    for (std::size_t i = 0; i < Models.size(); ++i) {
        const std::string path = CarsSpawnManager::CarTemplates[i];
        const std::string name = path.substr(path.find('/') + 1);
        Template::Register(path, [name, i]() -> GameObject& { return BuildCar(name, Models[i]); });
    }
}

} // namespace content
