#pragma once

#include "engine/animation/curve.h"

namespace glitzway::core {

class ICurve {
public:
    virtual ~ICurve() = default;
    virtual float Get(float ratio) const = 0;
};

class EngineCurve : public ICurve {
public:
    explicit EngineCurve(engine::Curve curve) : _curve(std::move(curve)) {}
    float Get(float ratio) const override { return _curve.Evaluate(ratio); }

private:
    engine::Curve _curve;
};

}  // namespace glitzway::core
