#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"

using namespace engine;

namespace {

struct Pose {
    Vector3 position;
    Quaternion rotation;
    Vector3 scale;
};

// The world pose made from the local poses up the chain, as every read did before poses were kept.
Pose Unkept(const Transform& t) {
    if (!t.parent()) return {t.localPosition(), t.localRotation(), t.localScale()};
    const Pose p = Unkept(*t.parent());
    return {p.position + p.rotation * Vector3::Scale(p.scale, t.localPosition()), p.rotation * t.localRotation(),
            Vector3::Scale(p.scale, t.localScale())};
}

std::vector<std::uint32_t> Bits(const Pose& pose) {
    std::vector<std::uint32_t> bits;
    for (float f : {pose.position.x, pose.position.y, pose.position.z, pose.rotation.x, pose.rotation.y,
                    pose.rotation.z, pose.rotation.w, pose.scale.x, pose.scale.y, pose.scale.z})
        bits.push_back(std::bit_cast<std::uint32_t>(f));
    return bits;
}

Pose Kept(const Transform& t) { return {t.position(), t.rotation(), t.lossyScale()}; }

} // namespace

// A chain root > middle > leaf, and a second root. After each change of an ancestor, every
// world pose read at once is the unkept one to the bit, and the versions of the transforms
// whose pose changed have moved on while the others' stayed.
TEST(TransformPose, AChangeAboveIsSeenBelowAtOnceToTheBit) {
    Engine engine;
    Transform& root = GameObject::Create("root").transform();
    Transform& middle = GameObject::Create("middle", &root).transform();
    Transform& leaf = GameObject::Create("leaf", &middle).transform();
    Transform& other = GameObject::Create("other").transform();
    root.SetPosition({1.5f, -2.0f, 3.25f});
    root.SetRotation(Quaternion::Euler(10.0f, 33.0f, -7.0f));
    middle.SetLocalPosition({0.3f, 1.7f, -4.1f});
    middle.SetLocalScale({1.3f, 0.7f, 2.1f});
    leaf.SetLocalPosition({-0.9f, 0.2f, 5.5f});
    leaf.SetLocalEulerAngles({-20.0f, 95.0f, 12.0f});
    other.SetPosition({-8.0f, 0.5f, 2.0f});
    other.SetRotation(Quaternion::Euler(0.0f, -60.0f, 0.0f));

    struct Change {
        const char* what;
        std::function<void()> make;
        std::vector<Transform*> moved;  // whose world pose it changes
    };
    const std::vector<Change> changes = {
        {"root moved", [&] { root.SetPosition({4.0f, 0.1f, -2.2f}); }, {&root, &middle, &leaf}},
        {"root turned", [&] { root.Rotate({0.0f, 41.0f, 3.0f}); }, {&root, &middle, &leaf}},
        {"root turned in world space", [&] { root.Rotate({5.0f, 0.0f, 0.0f}, Space::World); }, {&root, &middle, &leaf}},
        {"root scaled", [&] { root.SetLocalScale({2.0f, 0.5f, 1.5f}); }, {&root, &middle, &leaf}},
        {"middle moved locally", [&] { middle.SetLocalPosition({1.0f, 1.0f, 1.0f}); }, {&middle, &leaf}},
        {"middle turned locally", [&] { middle.SetLocalRotation(Quaternion::Euler(30.0f, 0.0f, 60.0f)); }, {&middle, &leaf}},
        {"middle translated", [&] { middle.Translate({0.5f, 0.0f, 2.0f}); }, {&middle, &leaf}},
        {"middle turned round a point", [&] { middle.RotateAround({1.0f, 2.0f, 3.0f}, Vector3::Up(), 25.0f); }, {&middle, &leaf}},
        {"middle looking at a point", [&] { middle.LookAt({10.0f, 3.0f, -4.0f}); }, {&middle, &leaf}},
        {"middle re-parented, keeping its world pose", [&] { middle.SetParent(&other); }, {&middle, &leaf}},
        {"middle's new parent moved", [&] { other.SetPositionAndRotation({0.0f, 2.0f, 9.0f}, Quaternion::Euler(0.0f, 90.0f, 0.0f)); }, {&other, &middle, &leaf}},
        {"middle re-parented, keeping its local pose", [&] { middle.SetParent(&root, false); }, {&middle, &leaf}},
        {"middle made a root", [&] { middle.SetParent(nullptr); }, {&middle, &leaf}},
        {"leaf turned", [&] { leaf.SetEulerAngles({0.0f, 180.0f, 45.0f}); }, {&leaf}},
    };
    std::vector<Transform*> all = {&root, &middle, &leaf, &other};
    for (const Change& change : changes) {
        for (Transform* t : all) static_cast<void>(Kept(*t));  // every pose is kept before the change
        std::vector<std::uint64_t> before;
        for (Transform* t : all) before.push_back(t->version());
        change.make();
        for (std::size_t i = 0; i < all.size(); ++i) {
            const Transform& t = *all[i];
            EXPECT_EQ(Bits(Kept(t)), Bits(Unkept(t))) << change.what << ": " << t.gameObject().name();
            const bool moved = std::find(change.moved.begin(), change.moved.end(), &t) != change.moved.end();
            EXPECT_EQ(t.version() != before[i], moved) << change.what << ": " << t.gameObject().name();
        }
    }
}

// No two transforms share a version, so a cache keyed by transform and version cannot mistake
// a new transform at a freed one's address for it.
TEST(TransformPose, NoTwoTransformsShareAVersion) {
    Engine engine;
    std::set<std::uint64_t> versions;
    for (int i = 0; i < 20; ++i) {
        GameObject& o = GameObject::Create("o" + std::to_string(i));
        EXPECT_TRUE(versions.insert(o.transform().version()).second);
        static_cast<void>(o.transform().position());  // read after its version, as a cache does
        o.transform().SetPosition({static_cast<float>(i), 0.0f, 0.0f});
        EXPECT_TRUE(versions.insert(o.transform().version()).second);
        Destroy(o);
        engine.Frame();
    }
}
