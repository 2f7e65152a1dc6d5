#pragma once

#include <vector>

#include "core/views/game_view.h"

namespace glitzway::engine {
class Text;
}
namespace glitzway::runner {
class GameEventManager;
struct TrackSegmentRuntimeData;
}  // namespace glitzway::runner

namespace glitzway::devtools {

/// A segment's row of the run statistics.
struct SegmentDebugData {
    void Describe(engine::Fields& fields);

    engine::Ref<engine::Text> name;
    engine::Ref<engine::Text> scenery;
};

/// How the present run goes: its speeds, its spawn timers, the coin pitch and the chain of segments. It lives over
/// every scene and reads whichever run is under way; without one it says so.
class DebugLevelStats : public core::GameView {
public:
    void Describe(engine::Fields& fields) override;
    void Awake() override;
    void Update() override;

private:
    /// The run's buses come and go with its scene.
    void FollowTheRun();
    void OnRunStart();
    void OnSegmentChanged(runner::TrackSegmentRuntimeData&);
    void FillSegments();

    inline static engine::Ref<DebugLevelStats> _instance;

    engine::Ref<engine::Text> _currentSpeed, _modifiedSpeed, _razezTimer, _touristTimer, _powerupTimer, _spikeTimer,
        _coinPitch;
    std::vector<SegmentDebugData> _segments;
    engine::Ref<engine::GameObject> _noRun;
    engine::Ref<runner::GameEventManager> _followed;
};

}  // namespace glitzway::devtools
