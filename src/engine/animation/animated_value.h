#pragma once

#include "engine/animation/track.h"
#include "engine/scene/game_object.h"

namespace glitzway::engine {

/// A channel tied to the object or field that it names, with the rest value that its clips count from.
class AnimatedValue {
public:
    /// With no such object or field under `root`, it does nothing.
    AnimatedValue(const Channel& channel, GameObject& root);

    /// The value that leaves the target at rest.
    Vec4 neutral() const { return _neutral; }
    Vec4 Blend(Vec4 from, Vec4 to, float share) const;
    /// Writes only changes, so that code may set what no clip is moving.
    void Apply(Vec4 value);

private:
    Vec4 ReadField() const;
    void WriteField(Vec4 value) const;

    Property _property;
    Ref<Transform> _transform;
    Ref<Component> _component;
    Field _field;
    Vec4 _rest;
    Vec4 _neutral;
    Vec4 _applied;
};

}  // namespace glitzway::engine
