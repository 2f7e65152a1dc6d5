/*
 * Moves the game camera through the intro, the run and the death view. Each late update calls the
 * handlers held in `_updater`, and a change of phase replaces them. While following, the rig
 * handles distance and height, tweens move the mover between poses local to the rig, and the lens
 * hangs from the mover, so these motions add up without disturbing one another. A reset puts all
 * three back in place but leaves following off until `EnterFollowState`. Events from the run drive
 * the zone lighting, the stumble shake and the release of the camera.
 */
#include "runner/camera/camera_controller.h"

#include "engine/graphics/mesh_renderer.h"
#include "engine/resources/resources.h"
#include "runner/events/core_event_manager.h"
#include "runner/events/game_event_manager.h"
#include "runner/objective/objective.h"
#include "runner/player/player_controller.h"
#include "runner/powerups/powerup_manager.h"
#include "runner/track/segment_builder.h"
#include "runner/track/track.h"
#include "runner/world/obstacle.h"
#include "runner/world/waypoint.h"

namespace glitzway::runner {

namespace {

using engine::Vec3;
using enum CameraController::TargetType;

constexpr float kFollowDistance = 2;
constexpr float kIntroFieldOfView = 35;
constexpr float kRunFieldOfView = 65;
constexpr float kMoverFieldOfView = 60;
constexpr float kLaneSeconds = 0.4f;
constexpr float kRollSeconds = 0.5f;
constexpr float kZoneLightSeconds = 2;
/// Leaving the intro, the lens slides home half a unit for each unit of the follow rate, and turns 12 degrees.
constexpr float kIntroSlideShare = 0.5f;
constexpr float kIntroTurnDegrees = 12;
/// The lens gathers its pace from a standstill over this long, so that the picture does not jump in the first frames.
constexpr float kIntroEaseInSeconds = 0.6f;
constexpr Vec3 kStumbleShakeReach{0.1f};
constexpr float kStumbleShakeSeconds = 0.2f;
/// The death view looks at the fallen runner's middle, this high above its feet.
constexpr float kDeathLookHeight = 0.4f;
constexpr float kDeathTurnRate = 2;
/// Each second, the death view drifts this share of the way that it had to the runner at the fall...
constexpr float kDeathDriftShare = 0.05f;
/// ...and stops this far from where it looks, so that it never runs into the paparazzi gloating over the runner, nor
/// into the runner, however long the offer or the result stays up; or where an obstacle would come too near.
constexpr float kNearestDeathView = 2.5f;
/// Nothing comes nearer to a lens at rest than this, with room for the overshoot of the move that brings it there.
constexpr float kLensClearance = 0.45f;

std::string_view LightingOf(TrackSegmentZone zone) {
    switch (zone) {
        case TrackSegmentZone::PROMENADE: return "Lighting/Promenade";
        case TrackSegmentZone::STUDIO: return "Lighting/Studios";
        case TrackSegmentZone::MONSTER_CITY: return "Lighting/MonsterCity";
        default: return "Lighting/City";
    }
}

}  // namespace

void CameraController::Describe(engine::Fields& fields) {
    fields("gameCamera", gameCamera);
    fields("cameraMover", cameraMover);
    fields("CameraTargets", _cameraTargets);
    fields("smoothPower", _smoothPower);
    fields("offset", _offset);
    fields("lowerBound", _lowerBound);
    fields("upperBound", _upperBound);
}

void CameraController::Awake() {
    // The first controller to wake keeps the place; a later one does not replace it.
    if (!Controller) Controller = this;
}

void CameraController::Start() {
    CoreEventManager::Events->runStart += {this, &CameraController::OnStartRun};
    GameEventManager::Events->segmentChanged += {this, &CameraController::LightZoneOf};
    // The track may have announced its first segment before this started.
    if (Track::instance && Track::instance->currentSegmentData()) LightZoneOf(*Track::instance->currentSegmentData());
    CoreEventManager::Events->playerStagger += {this, [this](engine::Ref<Obstacle>) { onPlayerStagger(); }};
    GameEventManager::Events->playerDeath += {this, [this](PlayerController&) { EnterFreeState(); }};
    GameEventManager::Events->objectiveStarReached += {this, [this](int star) {
                                                           if (star == Objective::kAllStars) EnterFreeState();
                                                       }};
}

void CameraController::resetCamera() {
    EnterFreeState();
    // Replaces whatever was running, so neither the slide from the intro nor the death view goes
    // on moving the camera.
    _updater.Set({this, &CameraController::Follow});
    // A runner without a waypoint counts as being in the middle lane.
    const Lane lane = player->activeWaypoint() ? player->activeWaypoint()->lane : Lane::MIDDLE;
    _currentLane = lane == Lane::LEFT ? LEFT : lane == Lane::RIGHT ? RIGHT : MID;
    // The pose is set outright below, and a tween still running on the mover would overwrite it.
    engine::Tweens::DestroyAllOf(*cameraMover);
    cameraMover->SetLocalPosition(NodeOf(_currentLane).localPosition());
    cameraMover->SetLocalRotation(NodeOf(_currentLane).localRotation());
    Attach(*cameraMover, 0, kRunFieldOfView);
    _targetHeight = 0;
    // With the default offset, a runner at 10 along the track puts the rig at 8.2. The sideways
    // place and the height go back to zero.
    transform().SetPosition({0, 0, player->transform().position().z + _offset});
}

void CameraController::setCameraTargetLeft() {
    // One lane at a time: from the right to the middle, otherwise to the left, where a further
    // call stays.
    setCameraTarget(_currentLane == RIGHT ? MID : LEFT);
}

void CameraController::setCameraTargetRight() {
    setCameraTarget(_currentLane == LEFT ? MID : RIGHT);
}

void CameraController::setCameraTargetRoll() {
    const TargetType dip = _currentLane == LEFT ? ROLL : _currentLane == RIGHT ? ROLR : ROLM;
    // `_currentLane` keeps the lane and not the dip, so the second half returns to whichever lane
    // is current when the dip ends. Down and up take half a second each.
    MoveTo(dip, kRollSeconds, {this, [this] { MoveTo(_currentLane, kRollSeconds); }});
}

void CameraController::RotateTowardVisual() {
    _updater.Set({this, &CameraController::RotateTowardVisualUpdater});
    // Worked out once, so the speed stays constant: from 6 units away the view drifts 0.3 units a
    // second.
    _deathDrift = (player->visual().position() - cameraMover->position()) * kDeathDriftShare;
}

void CameraController::AttachCameraToIntro(engine::Transform& socket) {
    Attach(socket, 180, kIntroFieldOfView);
}

void CameraController::AttachCameraToMover() {
    Attach(*cameraMover, 0, kMoverFieldOfView);
}

float CameraController::RiseClearOfObstacles(Vec3 place) {
    float rise = 0;
    for (const auto& obstacle : engine::FindObjectsOfType<Obstacle>()) {
        for (const auto& part : obstacle->gameObject().GetComponentsInChildren<engine::MeshRenderer>()) {
            const engine::Bounds box = part->bounds();
            if (glm::distance(box.ClosestPoint(place), place) >= kLensClearance) continue;
            // For a top at 3 and a place at 2.8, the rise is 3 + 0.45 - 2.8 = 0.65; the largest
            // over all parts wins. A part this near gives more than zero, so 0 means that the
            // place is clear.
            rise = std::max(rise, box.max().y + kLensClearance - place.y);
        }
    }
    return rise;
}

void CameraController::OnStartRun() {
    gameCamera->transform().SetParent(cameraMover);
    // Restarted with each run, so that the ease-in begins from a standstill again.
    _introSeconds = 0;
    _updater.Set({this, &CameraController::LerpFromIntro});
    // Runs beside the slide from the intro: the lens closes in on the mover in local space while
    // the rig is already following.
    _updater += {this, &CameraController::Follow};
}

void CameraController::LightZoneOf(const TrackSegmentRuntimeData& segment) {
    const TrackSegmentZone zone = segment.sceneryData->zone;
    // Segments of the same zone change nothing, which also makes it harmless to be told of the
    // first segment twice.
    if (_litZone == zone) return;
    const bool first = !_litZone;
    // Noted before loading: if the lighting cannot be loaded, the old light stays and is not asked
    // for again until the zone changes.
    _litZone = zone;
    std::shared_ptr<engine::Lighting> lighting = engine::Resources::Load<engine::Lighting>(LightingOf(zone));
    if (!lighting) return;
    // The first light is applied at once, as there is no earlier zone to blend from.
    if (first) {
        gameCamera->lighting = std::move(lighting);
    } else {
        gameCamera->BlendLighting(std::move(lighting), kZoneLightSeconds);
    }
}

void CameraController::onPlayerStagger() {
    // One shake on top of another would take a shaken place for the place to return to.
    if (!_shake.isRunning()) {
        // Shakes the lens and not the mover, whose place the lane tweens are writing.
        _shake = engine::Tweens::Shake(gameCamera->transform(), kStumbleShakeReach, {.duration = kStumbleShakeSeconds});
    }
}

// Stops the lane tweens and the following, but leaves the handlers in `_updater`: `Follow` stays
// attached and returns early.
void CameraController::EnterFreeState() {
    _moveTween.Destroy();
    _turnTween.Destroy();
    _following = false;
}

void CameraController::LerpFromIntro() {
    engine::Transform& lens = gameCamera->transform();
    _introSeconds += engine::Time::deltaTime();
    // At the default smoothing and 0.02 seconds a frame this is 0.2 once the ease-in is over: 0.1
    // units of slide and 2.4 degrees of turn. A tenth of a second in, it is a sixth of that.
    const float power = _smoothPower * engine::Time::deltaTime() * std::min(1.f, _introSeconds / kIntroEaseInSeconds);
    lens.SetLocalPosition(engine::MoveTowards(lens.localPosition(), Vec3(0), power * kIntroSlideShare));
    lens.SetRotation(engine::RotateTowards(lens.rotation(), cameraMover->rotation(), power * kIntroTurnDegrees));
    // Takes a share of the gap that is left, unlike the steady steps above: at 0.2, a view of 35
    // degrees goes to 41.
    gameCamera->fieldOfView = engine::Lerp(gameCamera->fieldOfView, kRunFieldOfView, power);
    if (engine::Approximately(lens.localPosition(), Vec3(0)) &&
        engine::Approximately(lens.rotation(), cameraMover->rotation())) {
        // Takes itself off once the lens is home, leaving `Follow` to run alone.
        _updater -= {this, &CameraController::LerpFromIntro};
    }
}

void CameraController::Follow() {
    if (!_following) return;
    const Vec3 runner = player->transform().position();
    const Vec3 rig = transform().position();
    const float above = runner.y - rig.y;
    const float rise = player->verticalStep().y;
    // Leaps from a bounce or with the shoes do not count, so the rig climbs with the runner in
    // those.
    const bool leaping = (player->playerHasState(PlayerState::JUMP) || player->playerHasState(PlayerState::FALL)) &&
                         !player->playerHasState(PlayerState::BOUNCE) &&
                         !player->powerupManager().IsActive(PowerupType::SHOES);
    const bool withinBounds = above > _lowerBound && above < _upperBound;
    // With the default bounds, a jump 0.9 above the rig keeps the old target height, while one 1.2
    // above takes the runner's. On the ground the target is always the runner's height.
    if (!leaping || !withinBounds) _targetHeight = runner.y;

    const float catchUp = withinBounds           ? 0
                          : above <= _lowerBound ? (_lowerBound - above) * rise
                                                 : _upperBound - above * rise;
    // Sideways the rig heads for the centre of the track whatever the lane; the mover alone
    // supplies the lane's shift.
    const Vec3 eased =
        engine::Lerp(rig, Vec3(0, _targetHeight, 0), (catchUp + _smoothPower) * engine::Time::deltaTime());
    // Distance along the track is set without easing, so speed never stretches the gap: a runner
    // at 50 puts the rig at 48.
    transform().SetPosition({eased.x, eased.y, runner.z - kFollowDistance});
}

void CameraController::RotateTowardVisualUpdater() {
    const engine::Transform& model = player->visual();
    const float seconds = engine::Time::deltaTime();
    // Measured along the model's own up axis, so the point stays on the body when the model is
    // tipped over.
    const Vec3 target = model.position() + model.up() * kDeathLookHeight;
    const engine::Quat facing = engine::LookRotation(target - cameraMover->position());
    // Turns by a share of the angle left, so it starts fast and slows as it comes to face the
    // runner.
    cameraMover->SetRotation(engine::Lerp(cameraMover->rotation(), facing, kDeathTurnRate * seconds));
    const Vec3 next = cameraMover->position() + _deathDrift * seconds;
    // The next place is tested before moving there, and if it fails the camera keeps turning where
    // it stands. The distance comes first, which spares the search through all obstacles once the
    // view is near enough.
    if (glm::distance(target, next) > kNearestDeathView && RiseClearOfObstacles(next) == 0) {
        cameraMover->SetPosition(next);
    }
}

void CameraController::setCameraTarget(TargetType lane) {
    _currentLane = lane;
    MoveTo(lane, kLaneSeconds);
}

void CameraController::MoveTo(TargetType target, float seconds, engine::Delegate<> onComplete) {
    // Both old tweens go first, or two would write the same pose when a lane change interrupts
    // another move or a roll.
    _moveTween.Destroy();
    _turnTween.Destroy();
    engine::TweenOptions easing{.duration = seconds, .ease = engine::Ease::SineOut};
    _moveTween = engine::Tweens::LocalPosition(*cameraMover, NodeOf(target).localPosition(), easing);
    // Set after the first tween has been made, so the callback belongs to the turn alone and runs
    // once per move.
    easing.onComplete = std::move(onComplete);
    _turnTween = engine::Tweens::LocalRotation(*cameraMover, NodeOf(target).localRotation(), easing);
}

void CameraController::Attach(engine::Transform& parent, float turn, float fieldOfView) {
    engine::Transform& lens = gameCamera->transform();
    // The parent comes first, because the position and angles below are relative to it.
    lens.SetParent(parent);
    lens.SetLocalPosition({});
    lens.SetLocalEulerAngles({0, turn, 0});
    gameCamera->fieldOfView = fieldOfView;
}

}  // namespace glitzway::runner
