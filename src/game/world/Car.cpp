/*
 * Drives a car round its path in physics steps. OnFirstFrame draws the start offset, easing rate,
 * cruising speed and wait. In each step DriveCheck first settles whether the car may drive, and
 * only then does MoveCar ease the speed and place the car. Both share the stop counter: DriveCheck
 * raises it and MoveCar restarts it.
 */
#include "world/Car.h"

#include <cmath>

#include "core/GlobalVariables.h"
#include "engine/Random.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Physics.h"
#include "player/PlayerBehaviour.h"

void Car::OnFirstFrame() {
    // The draws keep this order, so a seed gives the same traffic.
    initialDistanceTraveled = engine::Random::Range(0.0f, pathToFollow ? pathToFollow->length() : 0.0f);
    randomAcceleration = engine::Random::Range(acceleration.x, acceleration.y);
    randomFollowVelocity = engine::Random::Range(followVelocity.x, followVelocity.y);
    currentVelocity = randomFollowVelocity;
    randomTimeToBeStopped = engine::Random::Range(timeToBeStopped.x, timeToBeStopped.y);
    // Starting with the wait already served lets the car pass its first clear check without
    // standing still.
    currentTimeToStayStopped = randomTimeToBeStopped;
}

void Car::OnPhysicsStep() {
    if (!GlobalVariables::GameIsPlaying || GlobalVariables::GameOver || GlobalVariables::IsEvolving) return;
    DriveCheck(engine::Time::DeltaTime());
    if (drive) MoveCar();
}

void Car::Halt() {
    currentVelocity = 0.0f;
    drive = false;
}

void Car::DriveCheck(float delta) {
    const PlayerBehaviour* player = PlayerBehaviour::Instance();
    engine::Transform* origin = originOfView.Get();
    engine::Transform* end = endOfView.Get();
    if (!player || !pathToFollow || !carCharacterDetection || !origin || !end) return Halt();

    if (engine::Vector3::Distance(transform().position(), player->transform().position()) > maxDistanceToMove)
        return Halt();
    if (carCharacterDetection->TriggerEnter()) return Halt();

    // The marker swings from side to side ahead of the car; its x is the sine itself.
    endOfViewXAxisCounter += delta * changeViewVelocity;
    // The local x stays between -1 and 1 while z is the full view distance, so a longer view
    // narrows the sweep's angle.
    end->SetLocalPosition({std::sin(endOfViewXAxisCounter), origin->localPosition().y, distanceOfView});

    const engine::Vector3 from = origin->position();
    const engine::Vector3 toward = end->position() - from;
    ray = {from, toward.Normalized()};  // zero when the two lie 1e-5 or less apart
    if (engine::Physics::Raycast(ray.origin, ray.direction, hit, distanceOfView, viewLayerMask)) return Halt();

    // Reached only when no check has halted the car, so time spent blocked does not count toward
    // the wait.
    currentTimeToStayStopped += delta;
    if (currentTimeToStayStopped >= randomTimeToBeStopped) drive = true;
}

void Car::MoveCar() {
    const float delta = engine::Time::DeltaTime();
    // Restarting the counter does not stop the car, as only Halt clears drive; it sets how long a
    // later halt lasts. With a wait of 4, a halt at 1 needs 3 more clear seconds, while one at 6
    // ends at the next clear step.
    if (currentTimeToStayStopped >= timeToAllowNewStoppedTime) currentTimeToStayStopped = 0.0f;
    // Closes a share of the speed gap: a step of 0.02 s at rate 5 closes a tenth. The clamp keeps
    // a long step from overshooting the cruising speed.
    currentVelocity += (randomFollowVelocity - currentVelocity) * engine::Mathf::Clamp01(delta * randomAcceleration);
    distanceTraveled += delta * currentVelocity;
    const engine::LoopingPath* path = pathToFollow.Get();
    // DriveCheck has tested the path already, but MoveCar is public and can be called without it.
    if (!path) return;
    engine::Vector3 point;
    engine::Quaternion rotation;
    path->GetPoseAtDistance(initialDistanceTraveled + distanceTraveled, point, rotation);
    transform().SetPositionAndRotation(point, rotation);
}
