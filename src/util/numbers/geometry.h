#pragma once

#include "engine/base/math.h"

namespace glitzway::util {

namespace GeomUtils {
/// Takes off whole turns until the angle lies in -360..360, both ends included. One that is not finite gives 0.
float ClampDegrees(float angle);
}  // namespace GeomUtils

/// A position and an offset from it, kept apart.
class TranslatedPosition {
public:
    TranslatedPosition(engine::Vec3 position, engine::Vec3 translation)
        : _position(position), _translation(translation) {}

    engine::Vec3 Position() const { return _position; }
    engine::Vec3 Translation() const { return _translation; }
    engine::Vec3 FinalPosition() const { return _position + _translation; }

private:
    engine::Vec3 _position;
    engine::Vec3 _translation;
};

}  // namespace glitzway::util
