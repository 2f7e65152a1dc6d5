#include "engine/animation/animator.h"
#include "engine/audio/audio_manager.h"
#include "engine/graphics/camera.h"
#include "engine/physics/collider.h"
#include "runner/camera/camera_controller.h"
#include "runner/events/game_event_manager.h"
#include "runner/player/player_controller.h"
#include "runner/runtime/game_runtime.h"
#include "runner/sounds.h"
#include "runner/world/obstacle.h"
#include "runner/world/waypoint.h"

namespace glitzway::runner {
namespace {

using engine::Ease;
using engine::Seconds;
using engine::Vec3;
using engine::AudioManager::PlaySound;
namespace Tweens = engine::Tweens;

constexpr float kHitStop = 0.1f;
/// The length of each movement of a death, and of the pauses between them.
constexpr float kBeat = 0.3f;
constexpr float kSplatHold = 0.2f;
constexpr float kCatchZoomDuration = 1;
constexpr float kCatchHold = 1.7f;
constexpr float kIdleBeforeRunEnd = 2.5f;

/// The ground is probed this many times the body's overlap with the obstacle further back.
constexpr float kProbeBackOff = 1.2f;
/// Where a runner thrown against the screen lands, from the lens: low enough that its face stays under the tip line.
const Vec3 kOnTheLens{0.05f, -0.34f, 0.25f};
/// The catch is filmed from behind the paparazzi, who stand where the chase left them until they pile in behind the
/// runner: far enough back that the camera never flies into them, and looking down so little that the caught runner's
/// face stays below the tip line.
const Vec3 kCatchCameraOffset{0, 1.3f, -2.5f};
const Vec3 kCatchCameraAngles{12, 356.4f, 1.44f};
/// Where the catch camera looks, above the caught runner's feet: risen clear of an obstacle, it looks down that much
/// more, so that the runner keeps its place in the picture.
constexpr float kCatchLookHeight = 0.3f;

/// The pose of the catch camera over the caught runner's model.
std::pair<Vec3, engine::Quat> CatchShotOf(Vec3 model) {
    const Vec3 place = model + kCatchCameraOffset;
    const float rise = CameraController::RiseClearOfObstacles(place);
    const float away = -kCatchCameraOffset.z;
    const float drop = kCatchCameraOffset.y - kCatchLookHeight;
    const float tilt = glm::degrees(std::atan2(drop + rise, away) - std::atan2(drop, away));
    return {place + engine::kUp * rise, engine::FromEuler(kCatchCameraAngles + Vec3(tilt, 0, 0))};
}

std::string_view ObstacleToSound(DeathType type, bool isMale) {
    switch (type) {
        case DeathType::NONE:
        case DeathType::CHASERS_CATCH: return {};
        case DeathType::SLIDE: return isMale ? sounds::kDeathHeadBoy : sounds::kDeathHeadGirl;
        case DeathType::SPLAT: return isMale ? sounds::kDeathScreenBoy : sounds::kDeathScreenGirl;
        default: return isMale ? sounds::kDeathBodyBoy : sounds::kDeathBodyGirl;
    }
}

std::string_view DeathCry(DeathType type, bool isMale) {
    switch (type) {
        case DeathType::NORMAL: return isMale ? sounds::kDeathBodyBoy : sounds::kDeathGirl;
        case DeathType::SLIDE: return isMale ? sounds::kDeathHeadBoy : sounds::kDeathBodyGirl;
        case DeathType::SPLAT: return ObstacleToSound(type, isMale);
        default: return isMale ? sounds::kDeathBoy : sounds::kDeathGirl;
    }
}

bool IsReviveOffered() {
    return GameRuntime::Runtime->ReviveAvailable() && !GameRuntime::Runtime->IsTutorial();
}

void ConcludeDeath(bool offerRevive) {
    offerRevive ? IRunHud::instance->SetState(HudState::REVIVE1) : GameEventManager::Events->endIdle();
}

}  // namespace

using enum PlayerState;

void PlayerController::Die(Obstacle& obstacle) {
    InteractSelf("PlayerAny");
    PlaySound(ObstacleToSound(obstacle.deathType, _isMale));
    StartDeathRoutine(obstacle.deathType, obstacle);
    GameRuntime::SetPlayerIsPlaying(false);
}

void PlayerController::DieChasers(engine::Ref<Obstacle> obstacle) {
    StartDeathRoutine(DeathType::CHASERS_CATCH, obstacle);
}

void PlayerController::ForcedDie() {
    EnterDeadState();
    PlayDeathAnimation(DeathType::NORMAL);
    GameEventManager::Events->playerDeath(*this);
    GameEventManager::Events->playerDiedHorribleDeath(DeathType::NONE);
    ConcludeDeath(IsReviveOffered());
}

void PlayerController::EnterDeadState() {
    _state = DEAD | INPUT_DISABLED;
    _updater.Clear();
}

void PlayerController::PlayDeathAnimation(DeathType type) {
    animator().SetInteger("deathSelector", static_cast<int>(type));
    animator().SetTrigger("die");
}

void PlayerController::StartDeathRoutine(DeathType type, engine::Ref<Obstacle> obstacle) {
    EnterDeadState();
    _deathRoutine = util::RoutineManager::Core().startRoutine(*this, DeathRoutine(type, obstacle));
}

engine::Coroutine PlayerController::DeathRoutine(DeathType howDidYouDie, engine::Ref<Obstacle> obstacle) {
    GameEventManager::Events->playerDeath(*this);
    PlaySound(DeathCry(howDidYouDie, _isMale));
    GameEventManager::Events->playerDiedHorribleDeath(howDidYouDie);
    if (obstacle) _avoided.OnCrashedInto(obstacle->selfCollider());
    const Vec3 groundLevel = obstacle ? GroundBefore(*obstacle) : Vec3();
    co_yield Seconds{kHitStop};

    PlayDeathAnimation(howDidYouDie);
    if (const float hold = StageDeath(howDidYouDie); hold > 0) co_yield Seconds{hold};
    if (howDidYouDie != DeathType::SPLAT && howDidYouDie != DeathType::CHASERS_CATCH) {
        const Vec3 start = visual().position();
        const Vec3 rest(transform().position().x, groundLevel.y, groundLevel.z);
        for (float counter = 0; counter <= kBeat; counter += engine::Time::deltaTime()) {
            visual().SetPosition(engine::Lerp(start, rest, counter / kBeat));
            co_yield engine::NextFrame{};
        }
    }
    co_yield Seconds{kBeat};

    const bool offerRevive = IsReviveOffered();
    co_yield Seconds{offerRevive ? kBeat : kIdleBeforeRunEnd};
    ConcludeDeath(offerRevive);
}

float PlayerController::StageDeath(DeathType type) {
    const Vec3 model = visual().position();
    switch (type) {
        case DeathType::NORMAL: camController->RotateTowardVisual(); return kBeat;
        // Sliding on would hide the runner behind what it hit, so it settles on the spot.
        case DeathType::SLIDE: camController->RotateTowardVisual(); return 0;
        case DeathType::SPLAT:
            _deathTween = Tweens::Position(visual(), camController->gameCamera->transform().position() + kOnTheLens,
                                           {.duration = kBeat});
            return kSplatHold;
        case DeathType::CHASERS_CATCH: {
            const engine::TweenOptions zoom{.duration = kCatchZoomDuration, .ease = Ease::BackOut};
            const auto [place, turn] = CatchShotOf(model);
            Tweens::Position(*camController->cameraMover, place, zoom);
            Tweens::Rotation(*camController->cameraMover, turn, zoom);
            return kCatchHold;
        }
        default: return 0;
    }
}

Vec3 PlayerController::GroundBefore(Obstacle& obstacle) {
    const float overlap = body().bounds().max().z - obstacle.selfCollider().bounds().min().z;
    return GroundBelow(transform().position() - engine::kForward * (kProbeBackOff * overlap));
}

void PlayerController::OnPlayerRevive(PlayerController& /*revived*/) {
    Revive();
    camController->EnterFollowState();
}

void PlayerController::Revive() {
    CommonReset();
    camController->resetCamera();
    _state = RUN;
    animator().SetTrigger("reset");
    transform().SetPosition(_activeWaypoint->GetGroundLevel(transform().position()));
    engine::AudioManager::PlaySound(sounds::kRevive);
}

}  // namespace glitzway::runner
