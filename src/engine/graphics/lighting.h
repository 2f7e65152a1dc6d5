#pragma once

#include "engine/base/color.h"
#include "engine/resources/asset.h"

namespace glitzway::engine {

/// The time of day as a camera sees it: one sun, the light of sky and ground, fog, and the sky itself. As it stands
/// it is a photographer's studio, without fog.
class Lighting : public Asset {
public:
    void Describe(Fields& fields) override;
    /// Becomes the mixture of two others.
    void Mix(const Lighting& from, const Lighting& to, float t);

    Vec3 towardsSun{-0.45f, 0.65f, -0.6f};
    Color sun = Color::Hex(0x6B5E47);
    /// What falls on faces that look up, and on those that look down.
    Color skyLight = Color::Hex(0xB8BDD6);
    Color groundLight = Color::Hex(0x8C7A94);
    /// Catches the edges of things, which lifts them off what is behind.
    Color rim = Color::Hex(0x2E2933);

    /// Also the colour of the sky at the horizon and below.
    Color fog = Color::Hex(0xDCEBFA);
    /// The distances at which the fog begins, and hides all.
    Vec2 fogRange{1e6f, 2e6f};

    Color skyMiddle = Color::Hex(0xA8D8FF);
    Color skyTop = Color::Hex(0x5AA9F0);
    /// The angles above level between which the sky runs from `fog` to `skyTop`. A bent world has a low horizon.
    Vec2 skyRange{0, 35};
    /// These three show as far as they are opaque.
    Color clouds = kClear;
    Color stars = kClear;
    Color disc = kClear;
    /// The sun or moon in the sky: degrees to the right of +z, degrees above level, and its radius in degrees.
    Vec3 discPlace{0, 10, 3};
};

}  // namespace glitzway::engine
