#pragma once

#include <list>
#include <optional>

#include "runner/powerups/powerup_type.h"
#include "runner/track/core_track.h"
#include "runner/track/powerup_table.h"
#include "runner/track/segment_builder.h"
#include "runner/track/segment_selector.h"
#include "runner/world/mover.h"
#include "util/routines/routine.h"

namespace glitzway::data {
class GeneralParameterConfigModel;
class MatchStateModel;
struct MatchEndSignal;
}  // namespace glitzway::data

namespace glitzway::monetization {
struct ReportSegmentsSignal;
}

namespace glitzway::runner {

class IInteractable;
class PlayerControllerConfigModel;
class PlayerStateModel;
struct InteractionDescription;

/// The endless road: a short chain of segments, of which one is behind the runner. When the runner leaves the second,
/// the first goes back to the pools and a new one is built at the far end, both over the following frames.
class Track final : public CoreTrack {
public:
    inline static engine::Ref<Track> instance;

    void Inject(engine::Injector& inject) override;
    void Awake() override;
    void OnDestroy() override;

    /// The chain, oldest first.
    const std::list<TrackSegmentRuntimeData>& segments() const { return _trackSegmentsDataInUse; }
    /// The second of the chain, also while the runner is still on the first. Null when there is none.
    TrackSegmentRuntimeData* currentSegmentData();
    /// The segment of the last death; empty after a revive.
    const std::string& deathSegmentName() const { return _deathSegmentName; }

    /// To be filled before `gameInitialized`.
    PowerupTable& powerups() { return _powerups; }
    Mover& obstacleMover() { return _obstacleMover; }
    /// Leaves an effect where it is, to be freed with the current segment; or at once, if there is none.
    void AddEffect(engine::ParticleSystem& effect, engine::Ref<engine::Transform> parent = nullptr);

private:
    void OnRegister() override;
    void AddListeners() override;
    void Update() override;

    void OnGameInitialized();
    void OnLevelRestart();
    void OnParticleRequested(const InteractionDescription& description, IInteractable& first, IInteractable& other);
    void OnPowerupCollected(PowerupType type);
    void OnPlayerDeath(PlayerController& player);
    void OnPlayerRevive(PlayerController& player);
    void OnRunEnd();

    void Preload();
    void InitializeTrack();
    void ClearTrack();
    void GameUpdate();
    void AddNewSegmentToTrack();
    void CreateTrackSegment(const SegmentRow& row, bool initial);
    SceneryRow PickScenery(const TrackSegmentConfigData& row) const;
    void FlushCommands();
    void DeleteRuntimeSegment(std::list<TrackSegmentRuntimeData>::iterator segment);
    /// Sends about so many objects of the segments left behind back to the pools, the oldest first.
    void FreeLeftSegments(int most);
    void AnnounceCurrentSegment();

    engine::Injected<TrackSegmentConfigModel> _trackConfigModel;
    engine::Injected<ScenerySetConfigModel> _sceneryConfigModel;
    engine::Injected<PlayerControllerConfigModel> _playerConfig;
    engine::Injected<PlayerStateModel> _playerState;
    engine::Injected<InteractionManager> _interactionManager;
    engine::Injected<data::GeneralParameterConfigModel> _generalParameters;
    engine::Injected<data::MatchStateModel> _matchStateModel;
    engine::Injected<data::MatchEndSignal> _matchEndSignal;
    engine::Injected<monetization::ReportSegmentsSignal> _reportSegmentsSignal;

    PowerupTable _powerups;
    std::optional<SegmentSelector> _selector;
    SegmentBuilder _builder{_powerups};
    Mover _obstacleMover;

    /// Records move between these with their roots and the room in their lists: one that the runner has left behind
    /// keeps its root, and its objects where they stand, until the last of them is back in its pool.
    std::list<TrackSegmentRuntimeData> _trackSegmentsDataInUse, _leftTrackSegmentsData, _freeTrackSegmentsData;
    /// How long the chain should be; 0 while there is no track.
    std::size_t _chainLength = 0;
    /// The building of the newest segment.
    util::RoutineHandle _segmentCreationNode;
    std::string _deathSegmentName;
};

}  // namespace glitzway::runner
