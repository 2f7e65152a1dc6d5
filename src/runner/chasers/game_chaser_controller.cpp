#include "runner/chasers/game_chaser_controller.h"

#include <algorithm>

#include "engine/audio/audio_manager.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/physics/collider.h"
#include "runner/events/core_event_manager.h"
#include "runner/events/game_event_manager.h"
#include "runner/player/player_controller.h"
#include "runner/runtime/game_runtime.h"
#include "runner/sounds.h"
#include "runner/world/obstacle.h"

namespace glitzway::runner {

namespace {

using engine::Ease;
using engine::Vec3;

// Places below the camera's mover.
constexpr Vec3 kOutOfSight{0, -0.85f, 0.75f};
constexpr Vec3 kChasing{0, -0.7f, 1.15f};
constexpr Vec3 kGloating{0, -0.6f, 0.75f};
constexpr Vec3 kUpright{338, 0, 0};
// The same for a catch, but along the world's axes.
constexpr Vec3 kLeaningIn{347, 0, 0};

constexpr float kSlideOutSeconds = 0.25f;
constexpr float kSlideInSeconds = 0.7f;
constexpr float kGloatSeconds = 1;
/// The gloating pursuers stay behind a little after they have closed in, then let the camera drift on without them.
constexpr float kGloatHold = 1.1f;
/// The pursuers pile in just after the camera has come down on the caught runner.
constexpr float kPileInAfter = 1.03f;
constexpr float kPileInSeconds = 0.2f;
/// What they keep between themselves and a box they step aside from, for the swing of their arms and legs in the pose.
constexpr float kSidestepMargin = 0.1f;

/// The smallest shift across the road that takes every body out of every box that reaches up to its middle; none when
/// no shift does. Low things such as cones they may stand among.
float SidestepClearOf(const std::vector<engine::Bounds>& bodies, const std::vector<engine::Bounds>& boxes) {
    const auto blocks = [](const engine::Bounds& box, const engine::Bounds& body) {
        return box.max().y > body.center.y;
    };
    const auto clear = [&](float shift) {
        return std::ranges::none_of(bodies, [&](engine::Bounds body) {
            body.center.x += shift;
            return std::ranges::any_of(boxes,
                                       [&](const auto& box) { return blocks(box, body) && box.Intersects(body); });
        });
    };
    std::vector<float> shifts{0};
    for (const engine::Bounds& body : bodies) {
        for (const engine::Bounds& box : boxes) {
            shifts.push_back(box.max().x - body.min().x + kSidestepMargin);
            shifts.push_back(box.min().x - body.max().x - kSidestepMargin);
        }
    }
    std::ranges::sort(shifts, {}, [](float shift) { return std::abs(shift); });
    const auto found = std::ranges::find_if(shifts, clear);
    return found == shifts.end() ? 0 : *found;
}

}  // namespace

void GameChaserController::Describe(engine::Fields& fields) {
    fields("camMover", _camMover);
    fields("animator", _animator);
    fields("catchOffset", _catchOffset);
}

void GameChaserController::Start() {
    CoreEventManager& core = *CoreEventManager::Events;
    core.runStart += {this, &GameChaserController::OnRunStarted};
    core.levelRestart += {this, &GameChaserController::OnRunRestart};
    core.playerStagger += {this, [this](engine::Ref<Obstacle> obstacle) { CloseIn(obstacle); }};
    core.playerTurn += {this, &GameChaserController::OnPlayerTurn};
    core.powerupCollected += {this, &GameChaserController::OnPowerupCollected};
    GameEventManager::Events->playerRevive += {this, [this](PlayerController&) { OnRunRestart(); }};
    GameEventManager::Events->playerDiedHorribleDeath += {this, &GameChaserController::OnPlayerHorribleDeath};
    // They stay away from the victory, and from its result.
    GameEventManager::Events->objectiveStarReached += {this, [this](int star) {
                                                           if (star == Objective::kAllStars)
                                                               gameObject().SetActive(false);
                                                       }};
    SetState(ChaserState::FOLLOW);
    gameObject().SetActive(false);
}

void GameChaserController::Update() {
    if (state() != ChaserState::CHASE) return;
    _chaseTimer -= engine::Time::deltaTime();
    if (_chaseTimer > 0) return;
    CoreEventManager::Events->chaseEnd();
    SpreadOut();
}

void GameChaserController::EnterFollowState() {
    _animator->SetTrigger("slideOut");
    SlideTo(kOutOfSight, kSlideOutSeconds, Ease::BackIn);
}

void GameChaserController::EnterChaseState() {
    engine::AudioManager::PlaySound(sounds::kPaparazziPopup);
    _chaseTimer = GameRuntime::Runtime->chaseDuration();
    _animator->SetTrigger("slideIn");
    SlideTo(kChasing, kSlideInSeconds, Ease::SineOut);
    CoreEventManager::Events->chaseStart();
}

void GameChaserController::EnterCatchState(engine::Ref<Obstacle> obstacle) {
    PlayerController::player->DieChasers(obstacle);
}

void GameChaserController::OnRunStarted() {
    gameObject().SetActive(true);
    CloseIn(nullptr);
}

void GameChaserController::OnRunRestart() {
    util::RoutineManager::destroyRoutine(_routineNode);
    engine::Tweens::DestroyAllOf(transform());
    transform().SetParent(_camMover);
    transform().SetLocalPosition(kOutOfSight);
    transform().SetLocalEulerAngles(kUpright);
    SetState(ChaserState::FOLLOW);
}

void GameChaserController::OnPlayerTurn(float direction) {
    _animator->SetFloat("turnSelector", direction);
    _animator->SetTrigger("turn");
}

void GameChaserController::OnPowerupCollected(PowerupType type) {
    using enum PowerupType;
    if (type == BUBBLE || type == FAME_BOOST || type == SUPER_COSTUME) SetState(ChaserState::FOLLOW);
}

void GameChaserController::OnPlayerHorribleDeath(DeathType kind) {
    if (kind == DeathType::NONE || kind == DeathType::SPLAT) return;
    // The end of a chase would call them away from the scene.
    SetState(ChaserState::IDLE);
    const bool caught = kind == DeathType::CHASERS_CATCH;
    _animator->SetFloat("catchSelector", caught);
    util::RoutineManager::destroyRoutine(_routineNode);
    _routineNode = util::RoutineManager::Core().startRoutine(*this, caught ? ChasersStickInRoutine() : DeathSequence());
}

engine::Coroutine GameChaserController::DeathSequence() {
    SlideTo(kGloating, kGloatSeconds, Ease::SineOut);
    _animator->SetTrigger("catchIn");
    co_yield engine::Seconds{kGloatHold};
    transform().SetParent(nullptr);
}

engine::Coroutine GameChaserController::ChasersStickInRoutine() {
    engine::Tweens::DestroyAllOf(transform());
    transform().SetParent(nullptr);
    co_yield engine::Seconds{kPileInAfter};
    _animator->SetTrigger("catchIn");
    const engine::Quat leaning = engine::FromEuler(kLeaningIn);
    // Beside a bus that the runner was bumped off, one of them would stand inside it.
    engine::Tweens::Position(transform(), ClearOfObstacles(_camMover->position() + _catchOffset, leaning),
                             {.duration = kPileInSeconds});
    engine::Tweens::Rotation(transform(), leaning, {.duration = kPileInSeconds});
}

Vec3 GameChaserController::ClearOfObstacles(Vec3 place, const engine::Quat& turned) {
    // Where each would stand, measured by putting them there for a moment.
    const Vec3 was = transform().position();
    const engine::Quat wasTurned = transform().rotation();
    transform().SetPosition(place);
    transform().SetRotation(turned);
    std::vector<engine::Bounds> bodies;
    for (const engine::Transform* group : transform().children()) {
        for (const engine::Transform* pursuer : group->children()) {
            std::optional<engine::Bounds> body;
            for (const auto& part : pursuer->gameObject().GetComponentsInChildren<engine::MeshRenderer>()) {
                const engine::Bounds bounds = part->bounds();
                body = body ? engine::Bounds::FromMinMax(glm::min(body->min(), bounds.min()),
                                                         glm::max(body->max(), bounds.max()))
                            : bounds;
            }
            if (body) bodies.push_back(*body);
        }
    }
    transform().SetPosition(was);
    transform().SetRotation(wasTurned);
    std::vector<engine::Bounds> boxes;
    for (const engine::Ref<Obstacle>& obstacle : engine::FindObjectsOfType<Obstacle>()) {
        boxes.push_back(obstacle->selfCollider().bounds());
    }
    place.x += SidestepClearOf(bodies, boxes);
    return place;
}

void GameChaserController::SlideTo(Vec3 place, float seconds, Ease ease) {
    engine::Tweens::DestroyAllOf(transform());
    engine::Tweens::LocalPosition(transform(), place, {.duration = seconds, .ease = ease});
}

}  // namespace glitzway::runner
