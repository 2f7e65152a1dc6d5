#pragma once

#include <string>

#include "engine/events/event.h"
#include "engine/scene/behaviour.h"
#include "runner/hud/i_run_hud.h"

namespace glitzway::runner {

class Box;
class Buff;
class PlayerController;
class StopTrigger;
struct TrackSegmentRuntimeData;
enum class DeathType;
enum class PlayerCommands;

/// The bus of this game's own rules: deaths, stars, fans, tips and the tutorial. It lives as `CoreEventManager` does.
class GameEventManager : public engine::Behaviour {
public:
    inline static engine::Ref<GameEventManager> Events;

    void Awake() override {
        if (Events) return engine::Destroy(gameObject());
        Events = this;
    }

    engine::Event<PlayerController&> playerDeath;
    /// Straight after `playerDeath`.
    engine::Event<DeathType> playerDiedHorribleDeath;
    engine::Event<PlayerController&> playerRevive;
    /// The show of a death or a victory is over, and there is no revive to offer.
    engine::Event<> endIdle;
    /// The run is over; and later, the player leaves its result.
    engine::Event<RunResult> runEnd;
    engine::Event<RunResult> levelEnd;

    /// Star 1, 2 or 3.
    engine::Event<int> objectiveStarReached;
    /// The star being worked on, the share of the way to it, and a label such as "12 / 50".
    engine::Event<int, float, const std::string&> objectiveProgressed;
    engine::Event<Buff&> buffCollected;
    engine::Event<Box&> boxCollected;
    engine::Event<TrackSegmentRuntimeData&> segmentChanged;

    /// With the index of one of the level's tips.
    engine::Event<int> levelTipTriggered;
    engine::Event<std::string> showTip;
    engine::Event<std::string> requestTip;

    engine::Event<> tutorialStart;
    engine::Event<> tutorialEnd;
    /// The only command that the player may give now.
    engine::Event<PlayerCommands> tutorialCommandFilter;
    engine::Event<StopTrigger&> tutorialStepEnter;
    engine::Event<StopTrigger&> tutorialStepExit;
};

}  // namespace glitzway::runner
