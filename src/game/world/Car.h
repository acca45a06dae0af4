#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "engine/navigation/LoopingPath.h"
#include "engine/physics/Ray.h"
#include "engine/physics/RaycastHit.h"
#include "world/CarCharacterDetection.h"

// A car of the city's traffic: it drives round its looping path at its own eased speed, halts
// while the player is far, while a character is in its front trigger or while its sweeping
// look-ahead ray meets something, and drives on once its stop counter has reached its wait.
// It stands still, counters and all, unless the run is playing, not over and no evolution runs.
// A car without path, front trigger, view markers or player halts.
class Car : public engine::Component {
public:
    engine::Ref<engine::Transform> originOfView;
    engine::Ref<engine::Transform> endOfView;  // moved in its parent's space
    float changeViewVelocity = 2.0f;           // radians of sweep per second
    float distanceOfView = 10.0f;
    int viewLayerMask = 0;
    engine::Ref<engine::LoopingPath> pathToFollow;
    engine::Vector2 followVelocity{8.0f, 12.0f};
    engine::Vector2 acceleration{1.0f, 5.0f};
    engine::Vector2 timeToBeStopped{3.0f, 5.0f};
    float timeToAllowNewStoppedTime = 10.0f;
    float maxDistanceToMove = 100.0f;
    engine::Ref<::CarCharacterDetection> carCharacterDetection;
    bool drive = true;
    engine::RaycastHit hit;  // kept, not read
    engine::Ray ray;         // kept, not read
    float endOfViewXAxisCounter = 0.0f;
    float initialDistanceTraveled = 0.0f;
    float distanceTraveled = 0.0f;
    float currentVelocity = 0.0f;
    float randomFollowVelocity = 0.0f;
    float randomAcceleration = 0.0f;
    float randomTimeToBeStopped = 0.0f;
    float currentTimeToStayStopped = 0.0f;

    engine::LoopingPath* PathToFollow() const { return pathToFollow.Get(); }
    void SetPathToFollow(engine::Ref<engine::LoopingPath> value) { pathToFollow = value; }
    float InitialDistanceTraveled() const { return initialDistanceTraveled; }
    void SetInitialDistanceTraveled(float value) { initialDistanceTraveled = value; }

    // Eases the speed, drives on and sets the car's pose on its path. Also the spawner's call
    // that puts a new car at its path's start.
    void MoveCar();

    void OnFirstFrame() override;
    void OnPhysicsStep() override;

private:
    // Sets or clears `drive`; false when the car halts.
    void DriveCheck(float delta);
    void Halt();
};
