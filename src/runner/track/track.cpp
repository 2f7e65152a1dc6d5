/*
 * Connects the track with the game around it. Awake subscribes to the events and makes the
 * selector; the start of the game organizes the configs, preloads and lays the first chain, and a
 * restart clears that chain and lays another once it has completed. In between, Update drives the
 * chain, the moving obstacles and the curve. Effects, bubble trails and deaths are booked on the
 * current segment, and the end of the run reports the counts.
 */
#include "runner/track/track.h"

#include "data/parameters/general_parameter_config_model.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/physics.h"
#include "engine/resources/resources.h"
#include "monetization/analytics/report_segments.h"
#include "presentation/loading/level_loader.h"
#include "runner/events/core_event_manager.h"
#include "runner/events/game_event_manager.h"
#include "runner/player/player_controller.h"
#include "runner/powerups/powerup_kinds.h"
#include "runner/progress/player_state_model.h"
#include "runner/runtime/game_runtime.h"
#include "runner/triggers/interaction_manager.h"
#include "runner/triggers/triggers.h"
#include "runner/world/obstacle.h"
#include "runner/world/pickup.h"
#include "runner/world/waypoint.h"
#include "util/routines/routine_manager.h"

namespace glitzway::runner {

using engine::Ref;

namespace {

constexpr float kFadeInDuration = 2;
/// A revived runner finds this many seconds of track empty.
constexpr float kReviveClearance = 3;
constexpr float kBubbleTrailWait = 0.2f;
constexpr float kBubbleTrailCoinsPerUnit = 2;
/// The chances that a segment's box place holds a box, and that a box is a rare one, where the general parameters
/// give none.
constexpr float kMysteryBoxChance = 0.5f;
constexpr float kRareMysteryBoxChance = 0.1f;

}  // namespace

void Track::Inject(engine::Injector& inject) {
    CoreTrack::Inject(inject);
    inject(_trackConfigModel, _sceneryConfigModel, _playerConfig, _playerState, _interactionManager, _generalParameters,
           _matchStateModel, _matchEndSignal, _reportSegmentsSignal);
}

void Track::Awake() {
    instance = this;
    CoreTrack::Awake();

    CoreEventManager& core = *CoreEventManager::Events;
    core.gameInitialized += {this, &Track::OnGameInitialized};
    // Clearing and laying hang on two events, and the clearing must come first: InitializeTrack
    // appends to whatever the chain still holds.
    core.levelRestart += {this, &Track::OnLevelRestart};
    core.levelRestartCompleted += {this, &Track::InitializeTrack};
    core.powerupCollected += {this, &Track::OnPowerupCollected};
    core.requestParticle += {this, &Track::OnParticleRequested};
    GameEventManager::Events->playerDeath += {this, &Track::OnPlayerDeath};
    GameEventManager::Events->playerRevive += {this, &Track::OnPlayerRevive};
    _obstacleMover.Subscribe();

    // Made once for the life of the track, so that waits and counts outlast a restart. It only
    // refers to the index, which OnGameInitialized organizes later.
    _selector.emplace(_trackConfigModel->index());
    // Read once, so a parameter or star count that changes later does not reach the builder.
    // One-timers belong to level 1 until it has three stars: with 2 the flag is true, with 3 it is
    // false.
    _builder.settings = {
        .mysteryBoxSpawnChance = _generalParameters->GetFloat("mysteryBoxSpawnChance", kMysteryBoxChance),
        .mysteryBoxRareSpawnChance = _generalParameters->GetFloat("mysteryBoxRareSpawnChance", kRareMysteryBoxChance),
        .spawnOneTimer = _matchStateModel->GetLevel() == "1" && _playerState->GetLevelStars("1") != 3,
        .jumpHeight = _playerConfig->row().jumpHeight,
        .jumpDuration = _playerConfig->row().jumpDuration,
    };
}

void Track::OnDestroy() {
    // The routine builds into a record that the track owns, so it is ended while the records still
    // exist.
    util::RoutineManager::destroyRoutine(_segmentCreationNode);
    CoreTrack::OnDestroy();
}

void Track::OnRegister() {
    CoreTrack::OnRegister();
    const bool isTutorial = GameRuntime::Runtime->IsTutorial();
    engine::Instantiate(engine::Resources::LoadTemplate(isTutorial ? "Scenery/Intro_Scene" : "Scenery/Short_Intro"));
}

void Track::AddListeners() {
    _matchEndSignal->AddListener({this, &Track::OnRunEnd});
}

void Track::Update() {
    // Zero before the first track and between the two halves of a restart. Nothing runs then, not
    // even the release of timed groups in GameUpdate.
    if (_chainLength == 0) return;
    GameUpdate();
    _obstacleMover.Move();
    CurvedUpdate();
}

void Track::OnGameInitialized() {
    // Organized before the rest, since both the preloading and the choice of the first segments
    // read the index.
    _trackConfigModel->Organize(false);
    _sceneryConfigModel->Organize(false);
    Preload();
    InitializeTrack();
    // Entered through the loading screen, the run comes up as that fades out over it; a fade of its own from black
    // would keep it dark a while after.
    const bool underLoadingScreen =
        presentation::LevelLoader::Loader && presentation::LevelLoader::Loader->isSwitching();
    if (IRunHud::instance && !underLoadingScreen)
        IRunHud::instance->Flash(kFadeInDuration, {engine::kBlack, engine::kClear});
}

void Track::Preload() {
    const TrackSegmentZone zone = GameRuntime::Runtime->currentLevelConfig().startingZone;
    for (const auto& [id, row] : _trackConfigModel->index().nameToTrackSegmentConfig) {
        // Rows of other zones are passed over, even of zones that the level may change to later.
        if (row->generalParameters.zone != zone) continue;
        _builder.Preload(*row);
        for (const auto& set : row->acceptableScenerySets) {
            // A set without a scenery is skipped silently here; CreateTrackSegment logs it if such
            // a set is drawn for a segment.
            if (const SceneryRow scenery = _sceneryConfigModel->FindScenery(set.First)) _builder.Preload(*scenery);
        }
    }
    _builder.PreloadPowerups();
}

void Track::OnLevelRestart() {
    ResetCurve();
    ClearTrack();
}

void Track::AddEffect(engine::ParticleSystem& effect, Ref<engine::Transform> parent) {
    TrackSegmentRuntimeData* segment = currentSegmentData();
    if (!segment) {
        engine::LogWarning("There is no segment to hold the effect \"{}\"", effect.gameObject().name());
        return _interactionManager->FreeToPool(effect);
    }
    effect.transform().SetParent(parent ? parent : segment->rootObject);
    // Noted in the segment even when it hangs from another parent, so its release follows the
    // segment and not that parent.
    segment->particles.emplace_back(effect);
}

void Track::OnParticleRequested(const InteractionDescription& description, IInteractable& first, IInteractable& other) {
    const Ref<engine::ParticleSystem> effect = _interactionManager->Create(description.otherEffect);
    if (!effect) return;
    engine::Collider& source = first.selfCollider();
    // Placed before it is switched on, so that it does not appear at its former place first.
    effect->transform().SetPosition(
        InteractionManager::GetEffectPosition(source, other.selfCollider(), description.otherLocator));
    effect->gameObject().SetActive(true);
    AddEffect(*effect, description.attachToOther ? &source.transform() : nullptr);
}

// A bubble's bounce gets a trail of coins in every lane, and the three end in different power-ups.
void Track::OnPowerupCollected(PowerupType type) {
    if (type != PowerupType::BUBBLE || !currentSegmentData()) return;

    const GameRuntime& runtime = *GameRuntime::Runtime;
    const PlayerController& player = *PlayerController::player;
    // Begins with the bubble itself and grows by each lane's pick, so that a later lane is not
    // given what an earlier one has.
    std::vector<std::string> restrictions{std::string(KindOf(PowerupType::BUBBLE)->pickup)};
    for (const Ref<Waypoint>& lane : {left, middle, right}) {
        const Ref<Arc> arc = _builder.CreateArc(*currentSegmentData());
        // The projection drops the runner's sideways offset and keeps its height and distance.
        // With a lane at (-2, 0, 0) whose right is the x axis and a runner at (2, 1, 50), the arc
        // stands at (-2, 1, 50).
        arc->transform().SetPosition(lane->transform().position() +
                                     engine::ProjectOnPlane(player.transform().position(), lane->transform().right()));
        const std::string name = _powerups.PickPowerup(restrictions);
        restrictions.push_back(name);
        // An empty name means that no power-up was found, and the trail then gets null in place of
        // a pickup.
        arc->SpawnJumpTrajectory(runtime.speed(), kBubbleTrailWait, runtime.gameConfig().bubbleBounceHeight,
                                 runtime.gameConfig().bubbleBounceDuration, player.jumpCurve(),
                                 name.empty() ? nullptr : Pickup::Create(name), kBubbleTrailCoinsPerUnit);
    }
}

void Track::OnPlayerDeath(PlayerController&) {
    if (!currentSegmentData()) return;
    // The name is copied, as the record itself will later serve another segment. A start or an
    // exact-order segment that no pick has met is named here too, but its death is not counted.
    _deathSegmentName = currentSegmentData()->segmentData->id;
    _selector->picker().CountDeath(_deathSegmentName);
}

void Track::OnPlayerRevive(PlayerController& player) {
    _deathSegmentName.clear();
    // At a speed of 10 this makes 30 units, and the sphere reaches behind the runner as well as
    // ahead.
    const float radius = GameRuntime::Runtime->speed() * kReviveClearance;
    for (const Ref<engine::Collider>& collider :
         engine::Physics::OverlapSphere(player.transform().position(), radius, _allButPlayer)) {
        // A trigger may sit on another object than its obstacle, so the obstacle is switched off
        // separately from the collider.
        if (const auto trigger = collider->GetComponent<ObstacleTrigger>())
            trigger->target->gameObject().SetActive(false);
        collider->gameObject().SetActive(false);
    }
}

void Track::OnRunEnd() {
    // Counts run on through restarts, as the selector is made only in Awake, so the report gives
    // totals so far and not those of the last attempt alone.
    _reportSegmentsSignal->Dispatch(_selector->picker().Report(GameRuntime::Runtime->GetLevelNumber()));
}

}  // namespace glitzway::runner
