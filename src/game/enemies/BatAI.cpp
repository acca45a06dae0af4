/*
 * Steers a rigid body along a list of objects, one physics step at a time. The first frame starts
 * a routine that fills the list and then sets executeUpdate; until then each physics step returns
 * at once. A step measures the distance to the current waypoint and then either advances
 * currentNode or lets MoveBat change the velocity, with both values carried over between steps.
 */
#include "enemies/BatAI.h"

#include <optional>

#include "engine/Debug.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"

void BatAI::OnFirstFrame() {
    StartRoutine(waitToStart());
    rigidBody.Reset(GetComponent<engine::Rigidbody>());
}

engine::Routine BatAI::waitToStart() {
    co_await engine::Seconds(StartDelay);
    targetPath.clear();
    if (engine::GameObject* container = target.Get()) {
        // The container takes index 0, and currentNode starts at 1, so the first goal is the first
        // descendant.
        targetPath.emplace_back(*container);
        for (engine::Transform* below : container->transform().GetDescendants()) targetPath.emplace_back(below->gameObject());
    }
    executeUpdate = true;
}

engine::GameObject* BatAI::Waypoint(std::int32_t index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= targetPath.size()) return nullptr;
    return targetPath[static_cast<std::size_t>(index)].Get();
}

void BatAI::OnPhysicsStep() {
    if (!executeUpdate || !rigidBody) return;
    // With 4 entries a currentNode of 4 goes back to 1, so index 0 is left out of every lap.
    if (currentNode >= static_cast<std::int32_t>(targetPath.size()) && hasEnd) currentNode = 1;

    // Past the list, this block is left out and `distance` keeps its last value.
    if (const engine::GameObject* waypoint = Waypoint(currentNode)) {
        const engine::Vector3 at = transform().position();
        const engine::Vector3 goal = waypoint->transform().position();
        distance = engine::Vector3::Distance(at, goal);
        // The ray goes along the waypoint's position taken as a direction, not toward it.
        if (engine::Physics::Raycast(at, goal, hit, RayLength, engine::LayerMask::DefaultRaycastLayers) &&
            hit.collider && hit.collider->gameObject().CompareTag("Stalactite") && distance <= tolerance)
            ++currentNode;
    }

    // A step that advances does not steer; the body's velocity is left alone until the next step
    // aims at the new waypoint.
    if (distance <= tolerance)
        ++currentNode;
    else
        MoveBat();
}

engine::Vector3 BatAI::MoveTowardsTarget(engine::Vector3 to) const {
    return (to - transform().position()).Normalized() * maxSpeed;
}

void BatAI::MoveBat() {
    const engine::GameObject* waypoint = Waypoint(currentNode);
    if (!waypoint) return;
    const engine::Vector3 goal = waypoint->transform().position();
    engine::Debug::DrawLine(transform().position(), goal);

    const float step = engine::Time::FixedDeltaTime();
    acceleration = MoveTowardsTarget(goal);
    // The old velocity is kept and only bent toward the goal, so turns are curved. With maxSpeed 5
    // and a step of 0.02 s the change is 5 * 4 * 0.02 = 0.4, and the next line caps the sum at 5.
    velocity += acceleration * 4.0f * step;
    if (velocity.Magnitude() > maxSpeed) velocity = velocity.Normalized() * maxSpeed;
    rigidBody->velocity = velocity;

    const std::optional<engine::Quaternion> facing = engine::Quaternion::TryLookRotation(velocity);
    if (facing) transform().SetRotation(engine::Quaternion::Slerp(transform().rotation(), *facing, step * rotationFactor));
}
