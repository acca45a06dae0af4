/*
 * Builds the crowd's templates: a thrown piece of food, a hit spark and one character for each row
 * of a table of kinds. Registration ties a builder function to a template name, and a character's
 * builder puts together body, looks, attack parts, attributes, sounds and overhead display, then
 * returns the root. Characters find the food and the spark by template name, and these two are
 * registered ahead of them. The materials of a kind live in a static cache that its characters
 * share.
 */
#include "content/templates/CrowdTemplates.h"

#include "content/props/Blade.h"
#include "content/templates/Layers.h"
#include "content/templates/QuestMarker.h"

#include <array>
#include <iterator>
#include <map>
#include <memory>
#include <string>

#include "enemies/AiBase.h"
#include "enemies/LadyAI.h"
#include "enemies/LookAtPlayer.h"
#include "enemies/MoveThrowObject.h"
#include "enemies/OldManAI.h"
#include "enemies/SpawnEnemy.h"
#include "enemies/SpawnVandal.h"
#include "engine/Resources.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/MeshRenderer.h"
#include "engine/rendering/SkinnedMeshRenderer.h"
#include "engine/ui/Image.h"
#include "player/PlayerHitDetector.h"

namespace content {

namespace {

using namespace engine;

// One kind's look and tuning. Melee reach is measured between the two bodies' centres, and the
// bodies (radius 0.45 and the player's 0.5) keep about a unit apart, so it has to exceed that.
struct Kind {
    // Names more than the root object: it is the key of the palette cache, the prefix of the
    // material names and the stem of the dialog clips, so "Lady" needs clips called LadyDialog1
    // and LadyDialog2.
    const char* name;
    ::ObjectType type;
    Color color;
    // The hand, the fist, the life bar and the quest marker are all placed from this value, so a
    // new height moves them along.
    float height;
    float walkSpeed;
    float runSpeed;
    int life;
    // The two radii add up to 0.95, so even the shortest reach in the table, 1.25, leaves 0.3 to
    // spare.
    float meleeReach;
    float throwReach;
    // Each row keeps this 4 or 5 units below stopFollow, so following does not start and stop at
    // the same distance.
    float startFollow;
    float stopFollow;
    bool canEscape;
};
// Row i is registered under CrowdTemplates[i], so a row that is added or moved needs the same
// change in that list.
constexpr std::array<Kind, 8> Kinds = {{
    {"ElMouse", ::ObjectType::ElMouse, {0.55f, 0.55f, 0.60f}, 1.5f, 1.3f, 2.4f, 100, 1.25f, 5.0f, 10.0f, 15.0f, true},
    {"Lady", ::ObjectType::Lady, {0.90f, 0.35f, 0.55f}, 1.7f, 0.9f, 1.6f, 100, 1.3f, 5.5f, 9.0f, 14.0f, true},
    {"Man", ::ObjectType::Man, {0.25f, 0.45f, 0.80f}, 1.8f, 1.0f, 1.8f, 100, 1.35f, 5.0f, 10.0f, 15.0f, false},
    {"Vandal", ::ObjectType::Vandal, {0.20f, 0.20f, 0.22f}, 1.8f, 1.2f, 2.5f, 150, 1.4f, 6.0f, 12.0f, 16.0f, false},
    {"OldMan", ::ObjectType::OldMan, {0.75f, 0.70f, 0.55f}, 1.6f, 0.7f, 1.2f, 50, 1.25f, 4.0f, 8.0f, 13.0f, true},
    {"Nero01", ::ObjectType::Nero01, {0.55f, 0.35f, 0.20f}, 1.7f, 1.1f, 2.0f, 100, 1.3f, 5.0f, 10.0f, 15.0f, false},
    {"Nero02", ::ObjectType::Nero02, {0.35f, 0.60f, 0.30f}, 1.75f, 1.0f, 2.1f, 100, 1.3f, 5.5f, 11.0f, 15.0f, false},
    {"TruckDriver", ::ObjectType::TruckDriver, {0.85f, 0.55f, 0.15f}, 1.9f, 0.9f, 1.7f, 150, 1.45f, 5.0f, 10.0f, 15.0f, false},
}};

constexpr float BodyRadius = 0.45f;
constexpr Color FoodColor = {0.95f, 0.80f, 0.25f};
constexpr Color SplashColor = {0.90f, 0.30f, 0.10f};
constexpr Color SparkColor = {1.00f, 0.95f, 0.60f};
constexpr float SparkLifetime = 0.3f;  // seconds
constexpr Color LifeColor = {0.85f, 0.12f, 0.10f};
constexpr Color LifeBackColor = {0.10f, 0.10f, 0.10f, 0.7f};
constexpr Color VoiceColor = {0.97f, 0.97f, 0.92f};
constexpr Vector2 LifeBarSize = {0.9f, 0.1f};  // world units over the head
// Factors on the kind's colour. The first is 1, so the front material of a palette has the plain
// colour.
constexpr float LookShades[] = {1.0f, 0.8f, 1.15f};
constexpr Color ShirtColors[] = {{0.80f, 0.15f, 0.15f}, {0.15f, 0.30f, 0.75f}, {0.90f, 0.90f, 0.90f}, {0.20f, 0.55f, 0.25f}};
constexpr Color PantsColors[] = {{0.15f, 0.20f, 0.40f}, {0.10f, 0.10f, 0.10f}, {0.45f, 0.35f, 0.25f}};

std::shared_ptr<const AudioClip> Clip(const std::string& name) { return Resources::LoadAudioClip("Sounds/Crowd/" + name); }

// A mass that turns the thrower's push (the way to the player plus 9.8 up, times 100, for one
// physics step) into a lob that comes down about where the player stood: 2.36 for a 1/60 s
// step, scaled to the engine's.
constexpr float FoodMass = 2.36f * (Time::FixedStep * 60.0f);

GameObject& BuildFood() {
    GameObject& food = GameObject::Create("CrowdFood");
    food.SetLayer(ThrownLayer);
    food.AddComponent<SphereCollider>().radius = 0.12f;
    Rigidbody& body = food.AddComponent<Rigidbody>();
    // With a 1/60 s step the upward push gives 980 / 60 / 2.36, about 6.9 units per second, which
    // under a gravity of 9.8 comes back down after about 1.4 s. A player d units away gives a
    // forward speed of about 0.71 d, and over 1.4 s that covers about d.
    body.mass = FoodMass;
    MeshRenderer& look = food.AddComponent<MeshRenderer>();
    look.mesh = MeshRenderer::Mesh::Sphere;
    look.size = {0.24f, 0.24f, 0.24f};
    look.SetMaterial(std::make_shared<Material>("Food", FoodColor));

    GameObject& splash = GameObject::Create("Splash", &food.transform());
    MeshRenderer& drops = splash.AddComponent<MeshRenderer>();
    drops.mesh = MeshRenderer::Mesh::Sphere;
    drops.size = {0.6f, 0.15f, 0.6f};
    drops.SetMaterial(std::make_shared<Material>("Splash", SplashColor));
    // Starts switched off, so nothing of the splash shows while the food flies; the flight
    // component holds the reference to it.
    splash.SetActive(false);

    MoveThrowObject& flight = food.AddComponent<MoveThrowObject>();
    flight.rigidbody = Ref<Rigidbody>(body);
    flight.hitParticles = Ref<GameObject>(splash);
    return food;
}

// A flash where the player's weapon landed; it goes by itself.
GameObject& BuildHitSpark() {
    GameObject& spark = GameObject::Create("CrowdHitSpark");
    MeshRenderer& flash = spark.AddComponent<MeshRenderer>();
    flash.mesh = MeshRenderer::Mesh::Sphere;
    flash.size = {0.35f, 0.35f, 0.35f};
    flash.SetMaterial(std::make_shared<Material>("Spark", SparkColor));
    Destroy(spark, SparkLifetime);
    return spark;
}

// `at` is local to the parent, so the image travels with the enemy, and `size` is in world units
// because the image is drawn in the world.
Image& WorldImage(GameObject& parent, const char* name, Vector3 at, Vector2 size, Color color) {
    GameObject& object = GameObject::Create(name, &parent.transform());
    object.transform().SetLocalPosition(at);
    Image& image = object.AddComponent<Image>();
    image.inWorld = true;
    image.size = size;
    image.color = color;
    return image;
}

// Over the head: the life bar on its backing, the voice's bubble beside it (shown while the
// enemy speaks) and the quest marker above them (shown while the enemy is a quest target).
AIUI BuildDisplay(GameObject& root, float height) {
    AIUI ui;
    const Vector3 barAt{0.0f, height + 0.35f, 0.0f};
    // The backing sits at the same point as the bar and is 0.06 larger both ways, which leaves a
    // rim of 0.03 all round.
    WorldImage(root, "LifeBarBack", barAt, {LifeBarSize.x + 0.06f, LifeBarSize.y + 0.06f}, LifeBackColor);
    Image& life = WorldImage(root, "LifeBar", barAt, LifeBarSize, LifeColor);
    life.fillMethod = Image::FillMethod::Horizontal;
    ui.LifeImage = Ref<Image>(life);

    Image& voice = WorldImage(root, "DialogImage", {0.55f, height + 0.6f, 0.0f}, {0.35f, 0.25f}, VoiceColor);
    // Only the image component is switched off; its object stays active, so showing the bubble
    // means enabling the component again.
    voice.SetEnabled(false);
    ui.DialogImage = Ref<Image>(voice);

    ui.QuestIndicator = Ref<GameObject>(BuildQuestMarker(root, height + 0.8f));
    return ui;
}

// A kind's materials: its colour and two shades of it, shared by every enemy of the kind until
// one asks for its own. The vandal's offer shirt and trousers colours too.
const SpawnEnemy::Materials& Palette(const Kind& kind) {
    // The map is static, so the palettes outlive the characters, and a std::map does not move its
    // entries when others are added, so references returned earlier stay valid.
    static std::map<std::string, SpawnEnemy::Materials> palettes;
    SpawnEnemy::Materials& palette = palettes[kind.name];
    // Looking a kind up for the first time creates an empty palette, so a filled one means that
    // its materials are already made.
    if (!palette.empty()) return palette;
    for (float shade : LookShades) {
        const Color c = kind.color;
        // The palette's current size numbers the material: the man gets Man0, Man1 and Man2.
        auto material = std::make_shared<Material>(std::string(kind.name) + std::to_string(palette.size()),
                                                   Color{c.r * shade, c.g * shade, c.b * shade});
        // The material only starts with the first shirt and trousers colours; the full lists go to
        // the vandal's look component in AddLooks.
        if (kind.type == ::ObjectType::Vandal)
            material->AddColorProperty(SpawnVandal::ShirtColor, ShirtColors[0]).AddColorProperty(SpawnVandal::PantsColor, PantsColors[0]);
        palette.push_back(material);
    }
    return palette;
}

// The look component of each kind: the vandal dresses, the old man and everyone else pick a
// material; the lady is marked as well.
void AddLooks(GameObject& root, const Kind& kind, SkinnedMeshRenderer& look, Animator& animator) {
    const SpawnEnemy::Materials& palette = Palette(kind);
    // Gives the renderer a material at once, before a look component has picked one.
    look.SetMaterials({palette.front()});
    // The vandal and the old man get their own component in place of SpawnEnemy. A new kind
    // without a case of its own falls to the default and picks from its palette.
    switch (kind.type) {
    case ::ObjectType::Vandal: {
        SpawnVandal& dress = root.AddComponent<SpawnVandal>();
        dress.skinnedMeshRenderer = Ref<SkinnedMeshRenderer>(look);
        dress.materials = palette;
        dress.tshirtColors.assign(std::begin(ShirtColors), std::end(ShirtColors));
        dress.pantColors.assign(std::begin(PantsColors), std::end(PantsColors));
        break;
    }
    case ::ObjectType::OldMan: {
        OldManAI& oldMan = root.AddComponent<OldManAI>();
        oldMan.skinnedMeshRenderer = Ref<SkinnedMeshRenderer>(look);
        oldMan.animator = Ref<Animator>(animator);
        oldMan.oldManMaterials = palette;
        break;
    }
    default: {
        SpawnEnemy& pick = root.AddComponent<SpawnEnemy>();
        pick.skinnedMeshRenderer = Ref<SkinnedMeshRenderer>(look);
        pick.materials = palette;
        // LadyAI is added next to SpawnEnemy and does not replace it, so the lady picks a material
        // as well.
        if (kind.type == ::ObjectType::Lady) root.AddComponent<LadyAI>();
        break;
    }
    }
}

// The order follows who refers to whom: the renderer and the animator exist before AddLooks needs
// them, the AiBase before the fist's detector points back to it, and the hand before the
// attributes name it.
GameObject& BuildCharacter(const Kind& kind) {
    GameObject& root = GameObject::Create(kind.name);
    root.SetLayer(CrowdLayer);

    CharacterController& body = root.AddComponent<CharacterController>();
    body.radius = BodyRadius;
    body.height = kind.height;
    // Puts the root's origin at the feet: a man 1.8 high has his centre at 0.9.
    body.center = {0.0f, kind.height / 2.0f, 0.0f};
    NavAgent& agent = root.AddComponent<NavAgent>();
    // Shorter than every melee reach in the table (1.25 to 1.45), so an enemy that halts this far
    // from the player is close enough to strike.
    agent.stoppingDistance = 1.0f;
    agent.angularSpeed = 240.0f;
    Animator& animator = root.AddComponent<Animator>();
    animator.SetController(AnimatorController::Load("Animators/CrowdCharacter"));
    AudioSource& voice = root.AddComponent<AudioSource>();
    voice.outputGroup = "SFX";
    SkinnedMeshRenderer& look = root.AddComponent<SkinnedMeshRenderer>();
    // Drawn to the controller's own measures, 0.9 wide and as high as the kind, so the visible
    // body matches the one that collides.
    look.parts.push_back({MeshRenderer::Mesh::Capsule, {2.0f * BodyRadius, kind.height, 2.0f * BodyRadius}, body.center, 0});
    AddLooks(root, kind, look, animator);
    AiBase& ai = root.AddComponent<AiBase>();

    // What the player's approach trigger looks for: a direct child tagged "Enemy".
    GameObject& marker = GameObject::Create("EnemyBody", &root.transform());
    marker.SetTag("Enemy");
    marker.SetLayer(CrowdLayer);
    SphereCollider& presence = marker.AddComponent<SphereCollider>();
    // A trigger, so the marker can be detected without adding a second solid body inside the
    // controller.
    presence.isTrigger = true;
    presence.radius = BodyRadius;
    presence.center = body.center;

    // Held clear of the body so that a released throw does not start inside it.
    Transform& hand = GameObject::Create("Hand", &root.transform()).transform();
    // The body ends 0.45 ahead of the centre and the food has a radius of 0.12, so 0.75 leaves a
    // gap of 0.18 in front.
    hand.SetLocalPosition({0.3f, kind.height * 0.85f, 0.75f});

    GameObject& fist = GameObject::Create("Fist", &root.transform());
    fist.SetLayer(CrowdLayer);
    fist.transform().SetLocalPosition({0.0f, kind.height * 0.6f, 0.7f});
    BoxCollider& reach = fist.AddComponent<BoxCollider>();
    reach.isTrigger = true;
    // Placed at 0.7, the box covers 0.4 to 1.0 ahead of the centre. A player of radius 0.5
    // standing at a melee reach of 1.25 to 1.45 has the near side at 0.75 to 0.95, inside the box.
    reach.size = {0.5f, 0.5f, 0.6f};
    fist.AddComponent<PlayerHitDetector>().aiBase = Ref<AiBase>(ai);
    Blade& swing = root.AddComponent<Blade>();
    swing.edge = Ref<Collider>(reach);
    // The operations are given by name, so renaming OnPlayerHit or OnFinishSwing has to be matched
    // in these strings.
    swing.drawOperation = "OnPlayerHit";
    swing.sheatheOperation = "OnFinishSwing";

    // Called before anything is assigned, so the kind's values below have the last word.
    ai.Reset();
    ai.objectType = kind.type;
    AIAttributes& a = ai.attributes;
    a.WalkSpeed = kind.walkSpeed;
    a.RunSpeed = kind.runSpeed;
    a.Life = kind.life;
    a.MaxDistanceToMeleeAttack = kind.meleeReach;
    a.MaxDistanceToRangeAttack = kind.throwReach;
    a.DistanceToStartFollow = kind.startFollow;
    a.DistanceToStopFollow = kind.stopFollow;
    a.CanEscape = kind.canEscape;
    a.AIAnimator = Ref<Animator>(animator);
    a.AICollider = Ref<Collider>(body);
    a.HandTransform = Ref<Transform>(hand);
    // Both templates are looked up by name while the character is being built, so they have to be
    // registered by then.
    a.ThrowObject = Template::Find(CrowdFoodTemplate);
    a.HitParticlesObject = Template::Find(CrowdHitSparkTemplate);

    const std::string name = kind.name;
    ai.sounds.AIAudioSource = Ref<AudioSource>(voice);
    // The hit sounds are the same for all kinds; only the dialog clips depend on the name.
    ai.sounds.HitClips = {Clip("Hit1"), Clip("Hit2"), Clip("Hit3")};
    ai.sounds.DialogClips = {Clip(name + "Dialog1"), Clip(name + "Dialog2")};
    ai.ui = BuildDisplay(root, kind.height);
    return root;
}

} // namespace

void RegisterCrowdTemplates() {
    Template::Register(CrowdFoodTemplate, BuildFood);
    Template::Register(CrowdHitSparkTemplate, BuildHitSpark);
    // The builder captures just the index. Kinds has static storage, so the row is still there
    // however late the builder runs.
    for (std::size_t i = 0; i < Kinds.size(); ++i)
        Template::Register(CrowdTemplates[i], [i]() -> GameObject& { return BuildCharacter(Kinds[i]); });
}

} // namespace content
