#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

struct Base : Component {};
struct Middle : Base {};
struct Leaf : Middle {};
struct Other : Component {};
// A class beside Component, as game code may look components up by.
struct Tagged {
    virtual ~Tagged() = default;
};
struct TaggedLeaf : Leaf, Tagged {};

// What FindAll answered before it had an index: every object of the active scene, then of the
// persistent scene, each component tested with a dynamic_cast.
template <class T>
std::vector<T*> Walked(Engine& engine, bool includeInactive) {
    std::vector<T*> found;
    engine.ForEachObject([&](GameObject& o) {
        if (!includeInactive && !o.activeInHierarchy()) return;
        for (const auto& c : o.Components())
            if (auto* t = dynamic_cast<T*>(c.get()); t && (!c->IsDestroyRequested() || o.IsDestroyRequested()))
                found.push_back(t);
    });
    return found;
}

template <class T>
void ExpectAsWalked(Engine& engine, const std::string& step) {
    for (bool includeInactive : {false, true})
        EXPECT_EQ(engine.FindAll<T>(includeInactive), Walked<T>(engine, includeInactive))
            << step << (includeInactive ? ", inactive included" : "");
    // One object's lookups test the same way.
    engine.ForEachObject([&](GameObject& o) {
        std::vector<T*> own;
        for (const auto& c : o.Components())
            if (auto* t = dynamic_cast<T*>(c.get()); t && (!c->IsDestroyRequested() || o.IsDestroyRequested()))
                own.push_back(t);
        EXPECT_EQ(o.GetComponents<T>(), own) << step << ", on " << o.name();
        EXPECT_EQ(o.GetComponent<T>(), own.empty() ? nullptr : own.front()) << step << ", on " << o.name();
    });
}

void ExpectEveryClassAsWalked(Engine& engine, const std::string& step) {
    ExpectAsWalked<Component>(engine, step);
    ExpectAsWalked<Transform>(engine, step);
    ExpectAsWalked<Base>(engine, step);
    ExpectAsWalked<Middle>(engine, step);
    ExpectAsWalked<Leaf>(engine, step);
    ExpectAsWalked<TaggedLeaf>(engine, step);
    ExpectAsWalked<Tagged>(engine, step);
    ExpectAsWalked<Other>(engine, step);
}

std::vector<std::string> Owners(const std::vector<Base*>& found) {
    std::vector<std::string> names;
    for (Base* b : found) names.push_back(b->name());
    return names;
}

} // namespace

// Each step changes what there is to find; after each, FindAll and the lookups on one object
// answer as the walk of every object did, in its order, under every class the components are.
TEST(ComponentIndex, FindsWhatAWalkOfEveryObjectFoundThroughEveryChange) {
    SceneRegistry::Register(931, "Next", [] { GameObject::Create("inNext").AddComponent<Leaf>(); });
    Engine engine;
    ExpectEveryClassAsWalked(engine, "empty");  // the lists exist from here on

    GameObject& a = GameObject::Create("a");
    GameObject& b = GameObject::Create("b", &a.transform());
    GameObject& c = GameObject::Create("c");
    Leaf& aLeaf = a.AddComponent<Leaf>();
    b.AddComponent<Middle>();
    c.AddComponent<TaggedLeaf>();
    a.AddComponent<Other>();
    Base& aLater = a.AddComponent<Base>();  // added later to the oldest object: still before b's
    ExpectEveryClassAsWalked(engine, "attached");
    EXPECT_EQ(Owners(engine.FindAll<Base>()), (std::vector<std::string>{"a", "a", "b", "c"}));

    aLeaf.SetEnabled(false);
    ExpectEveryClassAsWalked(engine, "disabled");
    EXPECT_EQ(engine.FindAll<Leaf>().front(), &aLeaf);  // callers test IsActiveAndEnabled themselves

    Destroy(aLater);
    ExpectEveryClassAsWalked(engine, "destroyed on its own, before the frame ends");
    engine.Frame();
    ExpectEveryClassAsWalked(engine, "destroyed on its own, freed");

    a.SetActive(false);
    ExpectEveryClassAsWalked(engine, "ancestor switched off");
    EXPECT_EQ(Owners(engine.FindAll<Base>()), std::vector<std::string>{"c"});
    a.SetActive(true);
    ExpectEveryClassAsWalked(engine, "ancestor switched on");

    GameObject& off = GameObject::Create("off");
    off.SetActive(false);
    c.transform().SetParent(&off.transform());
    ExpectEveryClassAsWalked(engine, "re-parented under a switched-off object");
    c.transform().SetParent(&b.transform());
    ExpectEveryClassAsWalked(engine, "re-parented under an active one");

    DontDestroyOnLoad(a);  // with b and c below it
    GameObject& d = GameObject::Create("d");
    d.AddComponent<Leaf>();
    ExpectEveryClassAsWalked(engine, "moved to the persistent scene");
    EXPECT_EQ(Owners(engine.FindAll<Base>()), (std::vector<std::string>{"d", "a", "b", "c"}));
    c.transform().SetParent(&d.transform());
    ExpectEveryClassAsWalked(engine, "moved back under an object of the active scene");
    EXPECT_EQ(Owners(engine.FindAll<Base>()), (std::vector<std::string>{"d", "c", "a", "b"}));

    Destroy(a);
    ExpectEveryClassAsWalked(engine, "object going, before the frame ends");
    EXPECT_EQ(Owners(engine.FindAll<Base>()), (std::vector<std::string>{"d", "c", "a", "b"}));
    engine.Frame();
    ExpectEveryClassAsWalked(engine, "object removed");
    EXPECT_EQ(Owners(engine.FindAll<Base>()), (std::vector<std::string>{"d", "c"}));

    GameObject& kept = GameObject::Create("kept");
    kept.AddComponent<Middle>();
    DontDestroyOnLoad(kept);
    engine.LoadScene(931);
    engine.Frame();
    ExpectEveryClassAsWalked(engine, "another scene loaded");
    EXPECT_EQ(Owners(engine.FindAll<Base>()), (std::vector<std::string>{"inNext", "kept"}));
}

// The first FindAll of a class walks what is there already; from then on the index keeps it.
TEST(ComponentIndex, AClassFirstAskedForLateFindsWhatCameBefore) {
    Engine engine;
    GameObject& a = GameObject::Create("a");
    GameObject& b = GameObject::Create("b");
    b.AddComponent<Leaf>();
    a.AddComponent<Middle>();
    b.SetActive(false);
    ExpectEveryClassAsWalked(engine, "first asked");
    b.SetActive(true);
    GameObject::Create("c").AddComponent<Base>();
    ExpectEveryClassAsWalked(engine, "then kept");
}

TEST(ComponentIndex, FindsTheWidgetsUnderTheirCommonClass) {
    Engine engine;
    GameObject& hud = GameObject::Create("hud");
    Text& text = hud.AddComponent<Text>();
    GameObject& icon = GameObject::Create("icon", &hud.transform());
    Image& image = icon.AddComponent<Image>();
    Button& button = icon.AddComponent<Button>();
    EXPECT_EQ(engine.FindAll<Graphic>(), (std::vector<Graphic*>{&text, &image, &button}));
    EXPECT_EQ(engine.FindAll<Button>(), std::vector<Button*>{&button});
    EXPECT_EQ(icon.GetComponent<Graphic>(), &image);
}

// A component added during a hook is found at once, by that hook and by the ones after it.
TEST(ComponentIndex, AComponentAddedDuringAHookIsFoundAtOnce) {
    struct Adder : Component {
        std::function<void()> onFrame;
        void OnFrame() override { onFrame(); }
    };
    Engine engine;
    GameObject& older = GameObject::Create("older");
    Adder& adder = GameObject::Create("adder").AddComponent<Adder>();
    std::vector<Base*> seenInHook;
    Base* added = nullptr;
    adder.onFrame = [&] {
        if (added) return;
        added = &older.AddComponent<Base>();
        seenInHook = engine.FindAll<Base>();
    };
    EXPECT_TRUE(engine.FindAll<Base>().empty());
    engine.Frame();
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(seenInHook, std::vector<Base*>{added});
    ExpectEveryClassAsWalked(engine, "after the hook");
}
