#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/quests/QuestManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"

using namespace engine;

namespace {

// A quest giver and its arrow, with three objects that may offer themselves.
struct ArrowYard {
    Engine engine;
    QuestManager* quests = nullptr;
    QuestDirectionIndicatorManager* arrow = nullptr;
    MeshRenderer* look = nullptr;
    std::vector<Ref<GameObject>> objects;

    ArrowYard() {
        quests = &GameObject::Create("QuestManager").AddComponent<QuestManager>();
        GameObject& object = GameObject::Create("Arrow");
        look = &object.AddComponent<MeshRenderer>();
        look->SetEnabled(false);
        arrow = &object.AddComponent<QuestDirectionIndicatorManager>();
        arrow->arrowMeshRenderer = *look;
        quests->questDirectionIndicatorManager = *arrow;
        for (const char* name : {"A", "B", "C"}) {
            GameObject& target = GameObject::Create(name);
            target.transform().SetPosition({0.0f, 0.0f, 10.0f});
            objects.emplace_back(target);
        }
    }
};

enum class Act { Offer, Release, Destroy, Frame };
struct Row {
    Act act;
    int object;  // index into the yard's objects
    float distance;
    int target;  // expected afterwards; -1 for none
    bool shown;
    float best;
};

} // namespace

TEST(QuestArrow, TakesOnlyAStrictlyCloserOfferOrOneMadeWhileTheTargetIsMissing) {
    const std::vector<Row> rows = {
        {Act::Offer, 0, 40.0f, 0, true, 40.0f},    // no target: the first offer takes it
        {Act::Offer, 1, 40.0f, 0, true, 40.0f},    // not closer
        {Act::Offer, 1, 39.9f, 1, true, 39.9f},    // closer
        {Act::Offer, 0, 20.0f, 0, true, 20.0f},
        {Act::Release, 1, 0.0f, 0, true, 20.0f},   // another object's release changes nothing
        {Act::Release, 0, 0.0f, 0, false, 20.0f},  // the target's own hides it, and keeps it
        {Act::Offer, 2, 100.0f, 0, false, 20.0f},  // the released target still exists
        {Act::Frame, 0, 0.0f, 0, false, 20.0f},
        {Act::Destroy, 0, 0.0f, -1, false, 20.0f}, // gone at the end of the frame
        {Act::Offer, 2, 100.0f, 2, true, 100.0f},  // the best distance is set anew, upward
        {Act::Destroy, 2, 0.0f, -1, true, 100.0f},  // gone, but still shown until
        {Act::Frame, 0, 0.0f, -1, false, 100.0f},   // the arrow's next frame hides it
    };
    ArrowYard yard;
    yard.engine.Frame();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Row& row = rows[i];
        SCOPED_TRACE("row " + std::to_string(i));
        GameObject* object = yard.objects[static_cast<std::size_t>(row.object)].Get();
        switch (row.act) {
        case Act::Offer: yard.quests->CalculateClosestDistance(row.distance, *object); break;
        case Act::Release: yard.quests->ValidateDestroyedObjectIndicator(*object); break;
        case Act::Destroy:
            Destroy(*object);
            yard.engine.Frame();  // the destroy takes effect at the end of it
            break;
        case Act::Frame: yard.engine.Frame(); break;
        }
        const GameObject* expected = row.target < 0 ? nullptr : yard.objects[static_cast<std::size_t>(row.target)].Get();
        EXPECT_EQ(yard.arrow->ObjectToLookAt(), expected);
        EXPECT_EQ(yard.look->enabled(), row.shown);
        EXPECT_EQ(yard.quests->CalculateQuestDirectionIndicatorStatus(), row.shown);
        EXPECT_FLOAT_EQ(yard.quests->CurrentDistanceClosestToPlayer(), row.best);
    }
}

TEST(QuestArrow, TurnsTowardItsTargetEveryFrameAndNeverShowsItself) {
    ArrowYard yard;
    GameObject& target = *yard.objects[0].Get();
    target.transform().SetPosition({10.0f, 0.0f, 0.0f});
    yard.arrow->objectToLookAt = target;
    yard.engine.Frame();
    EXPECT_LT(Vector3::Distance(yard.arrow->transform().forward(), Vector3::Right()), 1e-4f);
    EXPECT_FALSE(yard.look->enabled());

    target.transform().SetPosition({0.0f, 0.0f, -10.0f});
    yard.engine.Frame();
    EXPECT_LT(Vector3::Distance(yard.arrow->transform().forward(), Vector3::Back()), 1e-4f);

    // A target at the arrow's own position keeps its rotation.
    const Quaternion before = yard.arrow->transform().rotation();
    target.transform().SetPosition(yard.arrow->transform().position());
    yard.engine.Frame();
    const Quaternion after = yard.arrow->transform().rotation();
    EXPECT_EQ(after.x, before.x);
    EXPECT_EQ(after.y, before.y);
    EXPECT_EQ(after.z, before.z);
    EXPECT_EQ(after.w, before.w);
}

TEST(QuestArrow, WithoutAnArrowTheOperationsDoNothing) {
    Engine engine;
    QuestManager& quests = GameObject::Create("QuestManager").AddComponent<QuestManager>();
    GameObject& object = GameObject::Create("A");
    quests.CalculateClosestDistance(5.0f, object);
    quests.ValidateDestroyedObjectIndicator(object);
    EXPECT_FALSE(quests.CalculateQuestDirectionIndicatorStatus());
    EXPECT_FLOAT_EQ(quests.CurrentDistanceClosestToPlayer(), QuestManager::NoDistance);
}
