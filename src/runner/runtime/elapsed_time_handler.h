#pragma once

#include "engine/base/time.h"
#include "util/numbers/range.h"

namespace glitzway::runner {

/// Says when something may happen again, after a random wait of game time. It stays ready until it is reset.
class ElapsedTimeHandler {
public:
    bool isReady() const { return engine::Time::time() > _nextTimestamp; }
    float timeLeft() const { return std::max(_nextTimestamp - engine::Time::time(), 0.f); }

    /// Both draw the first wait.
    void Initialize() { SetTimer(_initialCooldownRange.GetRandom()); }
    void Initialize(util::Range initialCooldownRange, util::Range cooldownRange) {
        _initialCooldownRange = initialCooldownRange;
        _cooldownRange = cooldownRange;
        Initialize();
    }
    void Initialize(float initialCooldown, util::Range cooldownRange) {
        Initialize({initialCooldown, initialCooldown}, cooldownRange);
    }

    void ResetCooldown() { SetTimer(_cooldownRange.GetRandom()); }
    void SetTimer(float timeOffset) { _nextTimestamp = engine::Time::time() + timeOffset; }
    /// Resets it if it is ready, and answers whether it was.
    bool TrySet() {
        if (!isReady()) return false;
        ResetCooldown();
        return true;
    }

private:
    util::Range _initialCooldownRange;
    util::Range _cooldownRange;
    float _nextTimestamp = 0;
};

}  // namespace glitzway::runner
