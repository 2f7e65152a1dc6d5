#pragma once

#include "engine/events/event.h"
#include "runner/player/player_commands.h"
#include "runner/world/interactable.h"

namespace glitzway::runner {

class TriggerableObstacle;

/// An invisible box that reacts to the runner's body.
class BaseTrigger : public Interactable {
public:
    void OnTriggerEnter(engine::Collider& other) override;

protected:
    static bool IsRunner(const engine::Collider& collider);
    virtual void OnRunnerEnter(engine::Collider& /*body*/) {}
};

/// Starts an obstacle: by default the one that it is a child of. For one that moves, it places itself.
class ObstacleTrigger final : public BaseTrigger {
public:
    void Describe(engine::Fields& fields) override;
    void Awake() override;
    /// Goes back to where `Awake` put it.
    void ResetPosition() { transform().SetLocalPosition(_home); }

    engine::Ref<TriggerableObstacle> target;

private:
    void OnRunnerEnter(engine::Collider& body) override;

    engine::Vec3 _home;
};

enum class TutorialCommand { TUTORIAL_NONE, TUTORIAL_START, TUTORIAL_END };

inline void DescribeEnum(engine::EnumNames<TutorialCommand>& names) {
    names.InOrder({"TUTORIAL_NONE", "TUTORIAL_START", "TUTORIAL_END"});
}

/// Marks where the tutorial begins or ends.
class TutorialTrigger final : public BaseTrigger {
public:
    void Describe(engine::Fields& fields) override { fields("command", command); }

    TutorialCommand command = TutorialCommand::TUTORIAL_NONE;

private:
    void OnRunnerEnter(engine::Collider& body) override;
};

/// Asks for one of the level's tips, for every collider that enters.
class LevelTipTrigger final : public BaseTrigger {
public:
    void Describe(engine::Fields& fields) override;
    void Awake() override;
    void OnTriggerEnter(engine::Collider& other) override;

    int tipIndex = 0;

private:
    engine::Ref<engine::GameObject> _editorVisual;
};

/// A step of the tutorial. Time slows from its near face to a standstill at its middle, until the awaited command.
class StopTrigger final : public BaseTrigger {
public:
    void Describe(engine::Fields& fields) override;
    void OnTriggerExit(engine::Collider& other) override;
    void OnDisable() override;

    /// Stops time on entry and leaves it to others to start it again.
    bool instantStop = false;
    PlayerCommands command = PlayerCommands::NONE;

private:
    void OnRunnerEnter(engine::Collider& body) override;
    void Update() override;
    void OnCommandIssued(PlayerCommands issued);
    void StopListening();

    bool _slowing = false;
};

}  // namespace glitzway::runner
