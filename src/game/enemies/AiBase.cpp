/*
 * Runs one crowd enemy as a state machine stepped every frame. DefineCurrentState picks the state
 * from distance, life and flags, DefineAnimatorState feeds the animator, and the state's own
 * action drives the nav agent; speech, quest marker and life bar follow. Weapon contacts and wired
 * operations arrive outside that step and leave flags such as IsBeingHitted for the next one to
 * read. Death goes through Dead, which settles the counts shared with the path, the spawner, the
 * quest giver and the protest.
 */
#include "enemies/AiBase.h"

#include <algorithm>
#include <optional>

#include "core/GameController.h"
#include "core/GlobalVariables.h"
#include "core/quests/QuestManager.h"
#include "core/quests/StopTheProtestManager.h"
#include "enemies/AIPathToFollow.h"
#include "enemies/EnemiesSpawn.h"
#include "enemies/MoveThrowObject.h"
#include "engine/Random.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collider.h"
#include "input/InputActionsController.h"
#include "player/PlayerBehaviour.h"

namespace {
// The trigger tells only which group of states is entered; the "Speed" and "AttackMode" parameters
// separate the states inside a group.
const char* EntryTrigger(EnemyStates state) {
    switch (state) {
    case EnemyStates::RangeAttack:
    case EnemyStates::MeleeAttack: return "Attack";
    case EnemyStates::Hit: return "Hit";
    case EnemyStates::Dead: return "Die";
    default: return "Move";
    }
}

template <class Clips>
void PlayRandomOneShot(engine::AudioSource& voice, const Clips& clips) {
    // An empty list has no index to draw, so the voice is left alone.
    if (clips.empty()) return;
    voice.PlayOneShot(clips[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(clips.size())))]);
}
} // namespace

void AiBase::Reset() { navAgent = gameObject().GetComponent<engine::NavAgent>(); }

// Null stands for both a missing path and an empty one, so callers can take the first point
// without another check. The pointer leads into the path's own list, so it should be fetched again
// each time, not stored.
const std::vector<engine::Ref<engine::Transform>>* AiBase::Route() const {
    AIPathToFollow* path = attributes.PathToFollow.Get();
    if (!path || path->PathPoints().empty()) return nullptr;
    return &path->PathPoints();
}

void AiBase::SetAnimatorSpeed(float value) {
    if (engine::Animator* animator = attributes.AIAnimator.Get()) animator->speed = value;
}

void AiBase::OnFirstFrame() {
    // Matches the starting index of 0. Without a route the point stays unset and FollowPath picks
    // one once a path is there.
    if (const auto* route = Route()) attributes.currentPath = route->front();
    ui.LifeValue = static_cast<float>(attributes.Life);
    attributes.InitialLifeValue = attributes.Life;
    attributes.Target = PlayerBehaviour::Instance();
    const float pitch = engine::Random::Range(0.98f, 1.02f);
    if (engine::AudioSource* voice = sounds.AIAudioSource.Get()) voice->pitch = pitch;
    sounds.TimeToDialog = engine::Random::Range(sounds.TimeToDialogRange.x, sounds.TimeToDialogRange.y);
    // The animation stands still until the first frame that is not frozen, where
    // DefineAnimatorState sets the speed to 1.
    SetAnimatorSpeed(0.0f);
    // The cast drops the fraction: a factor of 50 becomes 75, one of 25 becomes 37.
    if (GlobalVariables::UseMoreDamage)
        attributes.DamageFactor = static_cast<std::int32_t>(static_cast<float>(attributes.DamageFactor) * 1.5f);
}

bool AiBase::CrowdFrozen() {
    return GlobalVariables::IsEvolving || GlobalVariables::IsDoingCinematic || GlobalVariables::GameOver;
}

void AiBase::OnFrame() { FrameStep(CrowdFrozen()); }

void AiBase::FrameStep(bool frozen) {
    if (frozen) {
        // Repeated every frozen frame; the action of a moving state gives the agent its speed back
        // afterwards.
        if (engine::NavAgent* agent = navAgent.Get()) agent->speed = 0.0f;
        SetAnimatorSpeed(0.0f);
        // `doOnce` remembers that the freeze has begun, so PauseInEvolution runs on entering and
        // on leaving it, not on the frames between.
        if (!doOnce) {
            doOnce = true;
            PauseInEvolution();
        }
        return;
    }
    if (doOnce) {
        doOnce = false;
        PauseInEvolution();
    }

    // The state must be settled first, since the animator step and the action below both read it.
    // A death by distance found in here already counts for this same frame.
    DefineCurrentState();
    DefineAnimatorState();
    switch (attributes.CurrentState) {
    case EnemyStates::RangeAttack: RangeAttack(); break;
    case EnemyStates::MeleeAttack: MeleeAttack(); break;
    case EnemyStates::Idle: Idle(); break;
    case EnemyStates::FollowEnemy: FollowEnemy(); break;
    case EnemyStates::Escape: Escape(); break;
    case EnemyStates::FollowPath: FollowPath(); break;
    case EnemyStates::Hit: Hit(); break;
    // IsDead is already set in this state, so the call returns at once and pays nothing.
    case EnemyStates::Dead: Dead(true); break;
    }
    DialogManager();
    IndicatorManager();

    engine::AudioSource* voice = sounds.AIAudioSource.Get();
    if (engine::Image* dialog = ui.DialogImage.Get()) dialog->SetEnabled(voice && voice->isPlaying());

    // The bar closes a share of the gap each frame. With a 0.02 s frame the share is 0.1, so after
    // a drop from 100 to 50 the value goes 100, 95, 90.5. The clamp keeps a long frame from
    // carrying it past the real life.
    const float t = engine::Mathf::Clamp01(5.0f * engine::Time::DeltaTime());
    ui.LifeValue += (static_cast<float>(attributes.Life) - ui.LifeValue) * t;
    // The division needs a starting life other than 0; without one the bar keeps its fill.
    if (engine::Image* bar = ui.LifeImage.Get(); bar && attributes.InitialLifeValue != 0)
        bar->SetFillAmount(ui.LifeValue / static_cast<float>(attributes.InitialLifeValue));
}

void AiBase::PauseInEvolution() {
    engine::AudioSource* voice = sounds.AIAudioSource.Get();
    if (GlobalVariables::IsEvolving || GlobalVariables::IsDoingCinematic) {
        SetAnimatorSpeed(0.0f);
        if (voice) voice->Pause();
    } else {
        SetAnimatorSpeed(1.0f);
        if (voice) voice->UnPause();
    }
}

void AiBase::DefineCurrentState() {
    AIAttributes& a = attributes;
    // Without a player the distance keeps its last value.
    if (PlayerBehaviour* target = a.Target.Get())
        a.DistanceToPlayer = engine::Vector3::Distance(transform().position(), target->transform().position());
    // CanAttack is required in either case. Hit sets GlobalAttack, so one struck enemy releases
    // the others that were waiting for it.
    a.Attacktatus = a.CanAttack && (GlobalVariables::GlobalAttack || !a.UseGlobalAttackStatus);
    // Stands before the choice below so that IsDead is seen at once. False means no points and no
    // quest progress, yet the places in the path and the spawner are still released.
    if (a.DistanceToPlayer > MaxDistanceToPlayer && a.DestroyWithDistance) Dead(false);

    const float d = a.DistanceToPlayer;
    // The first match wins, so the order is the priority: death, then a hit, then flight, then the
    // ranges from near to far. With the default ranges and attacking allowed, 0.5 gives melee, 3 a
    // throw, 8 a chase, and 12 idling unless the enemy is on patrol. When attacking is not
    // allowed, the three combat ranges are passed over and 3 gives the same result as 12.
    if (a.IsDead)
        a.CurrentState = EnemyStates::Dead;
    else if (a.IsBeingHitted)
        a.CurrentState = EnemyStates::Hit;
    else if (a.CanEscape && a.Life <= a.LifeToStartEscape && !a.EscapeEnded)
        a.CurrentState = EnemyStates::Escape;
    else if (d < a.MaxDistanceToMeleeAttack && a.Attacktatus)
        a.CurrentState = EnemyStates::MeleeAttack;
    else if (d < a.MaxDistanceToRangeAttack && a.Attacktatus)
        a.CurrentState = EnemyStates::RangeAttack;
    else if (d < a.DistanceToStartFollow && a.Attacktatus)
        a.CurrentState = EnemyStates::FollowEnemy;
    else if ((d < a.DistanceToStopFollow && a.CurrentState != EnemyStates::FollowPath) || a.EscapeEnded)
        a.CurrentState = EnemyStates::Idle;
    // Otherwise the state holds: a chase goes on beyond the stop range, and so does a patrol.

    if (a.CurrentState == EnemyStates::Idle && a.CurrentTimeInIdle >= a.TimeToFollowPath && a.CanFollowPath &&
        Route())
        a.CurrentState = EnemyStates::FollowPath;
    // The wait before a patrol must be unbroken: any other state clears it, and the next idling
    // starts again from 0.
    if (a.CurrentState != EnemyStates::Idle) a.CurrentTimeInIdle = 0.0f;
    // The trigger is sent only on a change, as sending it each frame would keep asking for the
    // same entry. LastState starts as RangeAttack by default, so an enemy that begins idle still
    // sends its first "Move".
    if (a.CurrentState != a.LastState) ChangeAnimatorState();
    a.LastState = a.CurrentState;
}

void AiBase::ChangeAnimatorState() {
    if (engine::Animator* animator = attributes.AIAnimator.Get()) animator->SetTrigger(EntryTrigger(attributes.CurrentState));
}

void AiBase::DefineAnimatorState() {
    AIAttributes& a = attributes;
    SetAnimatorSpeed(1.0f);
    engine::Animator* animator = a.AIAnimator.Get();
    engine::NavAgent* agent = navAgent.Get();
    const float dt = engine::Time::DeltaTime();
    switch (a.CurrentState) {
    case EnemyStates::RangeAttack:
        if (a.CurrentSpeed > 0.0f && animator) animator->SetFloat("Speed", a.CurrentSpeed - 4.0f * dt);
        // Not clamped: it stops once past 1.
        if (a.AttackMode < 1.0f) {
            // The blend moves by 4 per second. At 0.02 s a frame it goes from 0.5 in steps of 0.08
            // to 0.98, then to 1.06, where it stops.
            a.AttackMode += 4.0f * dt;
            if (animator) animator->SetFloat("AttackMode", a.AttackMode);
        }
        break;
    case EnemyStates::MeleeAttack:
        if (agent) agent->stoppingDistance = a.MaxDistanceToMeleeAttack;
        if (a.AttackMode > 0.0f) {
            // The way back from throwing to melee, at the same rate; it too may end slightly past
            // its limit, here below 0.
            a.AttackMode -= 4.0f * dt;
            if (animator) animator->SetFloat("AttackMode", a.AttackMode);
        }
        break;
    case EnemyStates::Idle:
        if (animator) animator->SetFloat("Speed", 0.0f);
        break;
    case EnemyStates::FollowEnemy:
        if (animator) animator->SetFloat("Speed", a.RunSpeed);
        break;
    case EnemyStates::Escape:
        if (agent) agent->isStopped = false;
        if (animator) animator->SetFloat("Speed", a.RunSpeed);
        break;
    case EnemyStates::FollowPath:
        if (animator) animator->SetFloat("Speed", a.WalkSpeed);
        break;
    case EnemyStates::Hit:
        if (animator) animator->SetFloat("HitMode", 0.0f);
        break;
    case EnemyStates::Dead: break;
    }
}

namespace {
// Sets the agent's stop flag, speed and (with a player) destination in one go.
void Drive(engine::NavAgent* agent, bool stopped, float speed, const PlayerBehaviour* target) {
    // Without a target the agent keeps its former destination; Escape relies on this and sets its
    // own.
    if (!agent) return;
    agent->isStopped = stopped;
    agent->speed = speed;
    if (target) agent->SetDestination(target->transform().position());
}
} // namespace

void AiBase::RangeAttack() {
    LookAtPlayer();
    attributes.CurrentSpeed = 0.0f;
    Drive(navAgent.Get(), true, 0.0f, attributes.Target.Get());
}

void AiBase::MeleeAttack() {
    LookAtPlayer();
    attributes.CurrentSpeed = attributes.WalkSpeed * 0.5f;
    Drive(navAgent.Get(), true, attributes.CurrentSpeed, attributes.Target.Get());
}

void AiBase::Idle() {
    attributes.CurrentTimeInIdle += engine::Time::DeltaTime();
    attributes.CurrentSpeed = 0.0f;
    Drive(navAgent.Get(), true, 0.0f, attributes.Target.Get());
}

void AiBase::FollowEnemy() {
    attributes.CurrentSpeed = attributes.RunSpeed;
    Drive(navAgent.Get(), false, attributes.RunSpeed, attributes.Target.Get());
}

void AiBase::Escape() {
    AIAttributes& a = attributes;
    a.CurrentSpeed = a.RunSpeed;
    engine::NavAgent* agent = navAgent.Get();
    // Null, because the enemy must run to the path's escape point and not to the player.
    Drive(agent, false, a.RunSpeed, nullptr);
    AIPathToFollow* path = a.PathToFollow.Get();
    if (!path) return;
    engine::Transform* escape = path->EscapeTransform();
    if (!escape) return;
    if (agent) agent->SetDestination(escape->position());
    // Within 3 units counts as arrived. From then on DefineCurrentState passes over Escape,
    // although Life is still low.
    if (engine::Vector3::Distance(transform().position(), escape->position()) < 3.0f) a.EscapeEnded = true;
}

void AiBase::FollowPath() {
    AIAttributes& a = attributes;
    engine::NavAgent* agent = navAgent.Get();
    if (agent) agent->isStopped = false;
    const auto* route = Route();  // an empty route counts as no path
    if (engine::Transform* point = a.currentPath.Get()) {
        const int count = route ? static_cast<int>(route->size()) : 0;
        // Within 2 units counts as reached, and the last point leads back to the first: with three
        // points the index goes 0, 1, 2, 0. A route of one point keeps its index.
        if (engine::Vector3::Distance(transform().position(), point->position()) < 2.0f && count >= 2)
            a.currentIndex = a.currentIndex >= count - 1 ? 0 : a.currentIndex + 1;
        if (route) {
            // A path swap may leave the index beyond the new route.
            if (a.currentIndex < 0 || a.currentIndex >= count) a.currentIndex = 0;
            // Read from the route again each frame, so a replaced route takes effect at once. The
            // destination is renewed with it, which lets the enemy follow a point that moves, such
            // as the player at the end of a vandal path.
            a.currentPath = (*route)[static_cast<std::size_t>(a.currentIndex)];
            if (engine::Transform* next = a.currentPath.Get(); next && agent) agent->SetDestination(next->position());
        }
    } else if (route) {
        // Reached when there is no current point, for instance because the path was assigned after
        // the first frame. The index may be left from another route, so it is checked here as
        // well.
        if (a.currentIndex < 0 || a.currentIndex >= static_cast<int>(route->size())) a.currentIndex = 0;
        a.currentPath = (*route)[static_cast<std::size_t>(a.currentIndex)];
        // The first leg heads for the path object itself.
        if (agent) agent->SetDestination(a.PathToFollow->transform().position());
    }
    a.CurrentSpeed = a.WalkSpeed;
    if (agent) agent->speed = a.WalkSpeed;
}

// Called on the contact itself and again on each frame of the Hit state, so everything in it must
// bear repeating.
void AiBase::Hit() {
    engine::AudioSource* voice = sounds.AIAudioSource.Get();
    // Waiting for the voice to fall silent keeps the repeated calls from piling up clips.
    if (voice && !voice->isPlaying()) PlayRandomOneShot(*voice, sounds.HitClips);
    if (engine::NavAgent* agent = navAgent.Get()) agent->isStopped = true;
    attributes.CurrentSpeed = 0.0f;
    attributes.IsBeingHitted = true;
    GlobalVariables::GlobalAttack = true;
}

// The way out of the Hit state: until this runs, the flag holds the enemy there, ahead of every
// choice except death.
void AiBase::OnFinishHit() { attributes.IsBeingHitted = false; }

void AiBase::OnPlayerHit() { attributes.IsHitting = true; }

void AiBase::OnTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().CompareTag("AttackObject")) return;
    PlayerBehaviour* target = attributes.Target.Get();
    // Touching the weapon is not enough; the player must be in an attack that currently counts.
    if (!target || !target->isAttackValid || !target->isAttacking) return;
    // A body during its last seconds reacts too; Dead pays only once.
    Hit();
    const engine::Transform& weapon = other.transform();
    engine::Instantiate(attributes.HitParticlesObject, weapon.position(), weapon.rotation());
    if (InputActionsController* rumble = target->InputActionsController()) rumble->RumblePulse(0.05f, 0.15f, 0.2f);
    // With the defaults, life goes from 100 to 50 to 0 and the second hit kills. Death has to be
    // called from here, because DefineCurrentState looks at IsDead and never turns an empty life
    // into a death.
    attributes.Life -= attributes.DamageFactor;
    if (attributes.Life <= 0) Dead(true);
}

void AiBase::LookAtPlayer() {
    PlayerBehaviour* target = attributes.Target.Get();
    if (!target) return;
    engine::Transform& self = transform();
    const engine::Vector3 at = self.position();
    const engine::Vector3 player = target->transform().position();
    // The height difference is left out, so the enemy turns without tilting. A player straight
    // above or below gives no direction, and the rotation then stays as it is.
    const std::optional<engine::Quaternion> goal =
        engine::Quaternion::TryLookRotation({player.x - at.x, 0.0f, player.z - at.z}, engine::Vector3::Up());
    if (!goal) return;
    // The turn allowed grows with the game's running time, so late in a run it is instant.
    const float allowed = static_cast<float>(engine::Time::TimeSinceStart());
    const engine::Quaternion current = self.rotation();
    const float angle = engine::Quaternion::Angle(current, *goal);
    // With 30 allowed and 90 to turn, this call covers a third of the way. An angle of 0 always
    // takes the first branch, so the division below never meets it.
    if (angle <= allowed)
        self.SetRotation(*goal);
    else
        self.SetRotation(engine::Quaternion::Slerp(current, *goal, allowed / angle));
}

// Keeps one object in the hand: while the last one still hangs there nothing is created, and once
// it has been thrown or destroyed a new one may follow.
void AiBase::OnSpawnThrowObject() {
    engine::Transform* hand = attributes.HandTransform.Get();
    if (engine::GameObject* held = throwObject.Get(); held && hand && held->transform().parent() == hand) return;
    if (!hand) return;
    engine::GameObject* created = engine::Instantiate(attributes.ThrowObject, hand->position(), hand->rotation());
    throwObject = created;
    moveThrowObject = created ? created->GetComponent<::MoveThrowObject>() : nullptr;
    if (!created) return;
    // Stays false while the object is held; OnThrowStartsMove sets it to true.
    if (::MoveThrowObject* mover = moveThrowObject.Get()) mover->RigidbodyStatusManager(false);
    created->transform().SetParent(hand, true);
}

// Letting go of the hand comes before the movement, and it is also what allows OnSpawnThrowObject
// to create the next object. The two references are checked separately, since an object may have
// no mover.
void AiBase::OnThrowStartsMove() {
    if (engine::GameObject* held = throwObject.Get()) held->transform().SetParent(nullptr, true);
    if (::MoveThrowObject* mover = moveThrowObject.Get()) {
        mover->RigidbodyStatusManager(true);
        mover->MoveObject();
    }
}

void AiBase::Dead(bool givePoints) {
    AIAttributes& a = attributes;
    // The first call decides. After an unpaid death by distance, a later Dead(true) adds no
    // reward, and no count is lowered twice.
    if (a.IsDead) return;
    if (givePoints) {
        if (GameController* rules = GameController::Instance()) {
            rules->ManagePoints(GlobalVariables::UseMoreHPPoints ? 150 : 100);
            rules->ManageEvolutionBar(1);
        }
        // The quest giver counts it only while a normal quest runs.
        if (QuestManager* quests = QuestManager::Instance()) {
            const Quest* quest = quests->CurrentQuest();
            if (quest && quest->ObjectType == objectType) quests->IncreaseCurrentQuestObjetiveCounter();
        }
    }
    a.IsDead = true;
    if (engine::NavAgent* agent = navAgent.Get()) agent->isStopped = true;
    a.CurrentSpeed = 0.0f;
    // The place is freed at death, not when the body disappears, so a replacement need not wait
    // for the body.
    if (AIPathToFollow* path = a.PathToFollow.Get()) path->SetCurrentEnemiesIntoPath(path->CurrentEnemiesIntoPath() - 1);
    if (EnemiesSpawn* spawner = EnemiesSpawn::Instance()) {
        spawner->SetCurrentEnemiesSpawnCount(spawner->CurrentEnemiesSpawnCount() - 1);
        auto& living = spawner->CurrentEnemiesList();
        // The spawner's list holds living enemies, so this one leaves it now, while its object
        // still exists.
        living.erase(std::remove_if(living.begin(), living.end(), [this](const auto& e) { return e.Get() == this; }),
                     living.end());
    }
    // The quest arrow lets go of this enemy if it pointed at it.
    if (QuestManager* quests = QuestManager::Instance()) quests->ValidateDestroyedObjectIndicator(gameObject());
    // Unpaid deaths count here too, since this stands outside the reward branch.
    if (StopTheProtestManager* protest = StopTheProtestManager::Instance())
        protest->SetEnemiesLeft(protest->EnemiesLeft() - 1);
    // Until the routine ends, the frame step goes on in the Dead state, and the life bar can
    // finish sinking.
    StartRoutine(WaitToDestroy());
}

engine::Routine AiBase::WaitToDestroy() {
    co_await engine::Seconds(TimeToDestroy);
    engine::Destroy(gameObject());
}

// Pays like a kill by the player, and does nothing to an enemy already dead.
void AiBase::KillEnemy() { Dead(true); }

void AiBase::IndicatorManager() {
    engine::GameObject* marker = ui.QuestIndicator.Get();
    QuestManager* quests = QuestManager::Instance();
    const Quest* quest = quests ? quests->CurrentQuest() : nullptr;
    // The quest giver keeps its last quest after it ends, so a matching kind alone proves nothing;
    // a quest must be running and be a normal one.
    if (quests && quests->IsDoingQuest() && quests->CurrentQuestType() == QuestManager::QuestTypes::NormalQuest &&
        quest && quest->ObjectType == objectType) {
        if (marker) marker->SetActive(true);
        // Each matching enemy offers itself every frame, and the quest giver keeps the nearest.
        quests->CalculateClosestDistance(attributes.DistanceToPlayer, gameObject());
        return;
    }
    if (marker) marker->SetActive(false);
    // Hides the arrow if it still points at this enemy, for example after the quest has ended.
    if (quests) quests->ValidateDestroyedObjectIndicator(gameObject());
}

void AiBase::DialogManager() {
    const EnemyStates s = attributes.CurrentState;
    // These states pause the timer without clearing it. With 7 s drawn and 5 s counted before a
    // hit, the next line comes after a little more than 2 s of chasing or fighting.
    if (sounds.DialogClips.empty() || s == EnemyStates::Dead || s == EnemyStates::Hit || s == EnemyStates::FollowPath ||
        s == EnemyStates::Idle)
        return;
    sounds.currentTimeToDialog += engine::Time::DeltaTime();
    if (!(sounds.currentTimeToDialog > sounds.TimeToDialog)) return;
    sounds.currentTimeToDialog = 0.0f;
    if (engine::AudioSource* voice = sounds.AIAudioSource.Get()) PlayRandomOneShot(*voice, sounds.DialogClips);
}

// The string is the name the wiring knows an operation by, so it has to stay the same when a
// method is renamed.
void AiBase::WireOperations(engine::Wiring& wiring) {
    wiring.Add("OnFinishHit", this, &AiBase::OnFinishHit);
    wiring.Add("OnPlayerHit", this, &AiBase::OnPlayerHit);
    wiring.Add("OnSpawnThrowObject", this, &AiBase::OnSpawnThrowObject);
    wiring.Add("OnThrowStartsMove", this, &AiBase::OnThrowStartsMove);
    wiring.Add("KillEnemy", this, &AiBase::KillEnemy);
}
