#pragma once

#include <vector>

#include "engine/scene/behaviour.h"
#include "runner/powerups/powerup_handler.h"

namespace glitzway::runner {

/// Keeps one timer for each kind of power-up, and runs them late in the frame.
class CorePowerupManager : public engine::Behaviour {
public:
    CorePowerupManager();

    /// Throws `std::out_of_range` for `NONE` and for unknown types, as `handler` does.
    virtual void ActivatePowerup(PowerupType type, float duration) { handler(type).Activate(duration); }
    virtual void DeactivateAll();
    void PauseAll();
    void ResumeAll();

    PowerupHandler& handler(PowerupType type);
    /// Running, and not paused.
    bool IsActive(PowerupType type) { return handler(type).state() == PowerupHandler::State::Active; }

protected:
    void LateUpdate() override;

private:
    std::vector<PowerupHandler> _handlers;
};

}  // namespace glitzway::runner
