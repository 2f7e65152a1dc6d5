#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/base/object.h"

namespace glitzway::runner {

class PlayerController;

/// Something that comes down its lane towards the runner once it is triggered.
class IMovable {
public:
    virtual ~IMovable() = default;

    /// One frame's travel.
    virtual void Move() = 0;
    /// Takes it off the track.
    virtual void Clear() = 0;
    /// How far the runner is from their meeting place when it sets off.
    virtual float GetTriggerDistance() const = 0;
    /// From the meeting place to where it waits.
    virtual engine::Vec3 startOffset() const = 0;
};

/// Steps the obstacles that are under way, until the runner dies or wins.
class Mover : public engine::Object {
public:
    /// Needs both buses.
    void Subscribe();

    /// Harmless when repeated.
    void Add(IMovable& movable);
    void Remove(IMovable& movable);
    void Move();
    void StopAll() { _movables.clear(); }

private:
    void OnPlayerDeath(PlayerController& player);
    void OnPlayerRevive(PlayerController& player);
    void OnStarReached(int star);
    void StopAwaitingRevive();

    std::vector<engine::Ref<IMovable>> _movables;
};

}  // namespace glitzway::runner
