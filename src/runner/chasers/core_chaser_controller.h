#pragma once

#include "engine/scene/behaviour.h"

namespace glitzway::runner {

class Obstacle;

enum class ChaserState { IDLE, FOLLOW, CHASE, CATCH };

/// The rule of pursuit: the start of the run and every stumble bring the pursuers one step closer, from following to
/// chasing to catching. How that looks, and what sends them back, is the subclass's.
class CoreChaserController : public engine::Behaviour {
public:
    ChaserState state() const { return _state; }

protected:
    /// Enters it anew, even if it is the present state.
    void SetState(ChaserState state, engine::Ref<Obstacle> obstacle = nullptr);
    void CloseIn(engine::Ref<Obstacle> obstacle);
    void SpreadOut();

    virtual void EnterFollowState() = 0;
    virtual void EnterChaseState() = 0;
    virtual void EnterCatchState(engine::Ref<Obstacle> obstacle) = 0;

private:
    ChaserState _state = ChaserState::IDLE;
};

}  // namespace glitzway::runner
