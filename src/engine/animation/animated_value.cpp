/*
 * Turns the values of a clip's channel into writes on one object's transform, active state or
 * component field. The constructor finds the target and records its rest and neutral values, so it
 * must run while the target is at rest. Blend mixes two values in the same packed form, and Apply
 * combines the result with the rest value and writes it. Values for rotation, position and scale
 * are offsets from rest, while those for active state and fields are absolute.
 */
#include "engine/animation/animated_value.h"

namespace glitzway::engine {
namespace {

// An empty name means the root itself. Otherwise Find is tried first, and the walk through the
// tree fills in only if that found nothing, taking the first object with the name, inactive ones
// included.
Ref<Transform> FindTarget(GameObject& root, const std::string& name) {
    Ref<Transform> found = name.empty() ? Ref(root.transform()) : root.transform().Find(name);
    auto look = [&](GameObject& object) {
        if (!found && object.name() == name) found = object.transform();
        return !found;
    };
    root.VisitTree(look, Search::IncludeInactive);
    return found;
}

}  // namespace

AnimatedValue::AnimatedValue(const Channel& channel, GameObject& root)
    : _property(channel.property), _transform(FindTarget(root, channel.object)) {
    if (_property == Property::Rotation) _neutral = Packed(Quat());
    if (_property == Property::Scale) _neutral = Vec4(1);
    if (_transform) {
        switch (_property) {
            case Property::Rotation: _rest = Packed(_transform->localRotation()); break;
            case Property::Position: _rest = Vec4(_transform->localPosition(), 0); break;
            case Property::Scale: _rest = Vec4(_transform->localScale(), 1); break;
            case Property::Active: _neutral = Vec4(_transform->gameObject().activeSelf()); break;
            case Property::Field:
                for (const auto& component : _transform->gameObject().components()) {
                    if (component->typeName() == channel.component) _component = *component;
                }
                // The neutral value is read through `_field`, so the field has to be looked up
                // first.
                if (_component) _field = Description(*_component).FindField(channel.field);
                _neutral = ReadField();
        }
    }
    // Counting the neutral value as already applied means that applying it first writes nothing.
    _applied = _neutral;
}

Vec4 AnimatedValue::Blend(Vec4 from, Vec4 to, float share) const {
    // Returning `to` itself avoids rounding, so Apply can recognise an unchanged value by exact
    // comparison.
    if (share >= 1 || from == to) return to;
    // An active state has no halfway value, so any share above 0 takes the new one.
    if (_property == Property::Active) return share > 0 ? to : from;
    // A quaternion and its negative are the same rotation, so flipping the sign makes the blend
    // take the shorter way round.
    if (_property == Property::Rotation && glm::dot(from, to) < 0) to = -to;
    return Lerp(from, to, share);
}

void AnimatedValue::Apply(Vec4 value) {
    if (!_transform || std::exchange(_applied, value) == value) return;
    switch (_property) {
        case Property::Rotation: return _transform->SetLocalRotation(UnpackedRotation(_rest) * UnpackedRotation(value));
        case Property::Position: return _transform->SetLocalPosition(Vec3(_rest + value));
        // A rest scale of 2 and a value of 1.5 give 3, so a value of 1 leaves the object as it
        // was.
        case Property::Scale: return _transform->SetLocalScale(Vec3(_rest * value));
        case Property::Active: return _transform->gameObject().SetActive(value.x != 0);
        case Property::Field: return WriteField(value);
    }
}

Vec4 AnimatedValue::ReadField() const {
    if (const auto* number = _field.As<float>()) return Vec4(*number);
    if (const auto* pair = _field.As<Vec2>()) return {*pair, 0, 0};
    if (const auto* vector = _field.As<Vec3>()) return {*vector, 0};
    if (const auto* color = _field.As<Color>()) return color->ToVec4();
    return {};
}

void AnimatedValue::WriteField(Vec4 value) const {
    if (!_component) return;
    if (auto* number = _field.As<float>()) *number = value.x;
    if (auto* pair = _field.As<Vec2>()) *pair = Vec2(value);
    if (auto* vector = _field.As<Vec3>()) *vector = Vec3(value);
    if (auto* color = _field.As<Color>()) *color = {value.r, value.g, value.b, value.a};
}

}  // namespace glitzway::engine
