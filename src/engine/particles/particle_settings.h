#pragma once

#include <memory>
#include <vector>

#include "engine/graphics/material.h"
#include "engine/graphics/mesh.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/stamps.h"

namespace glitzway::engine {

/// What a particle system emits, when, and how it looks. A pair is a range that each particle draws from. Lengths are
/// in the units of the system's object, so scaling the object scales the whole effect.
struct ParticleSettings {
    /// Where particles start and which way they fly, about the object's y axis.
    enum class Shape {
        /// Outwards in all directions.
        Sphere,
        /// Upwards, within `angle` of the axis.
        Cone,
        /// Outwards in the x-y plane, which is the screen's plane on a canvas.
        Circle,
        /// Outwards along the ground.
        Ring,
        /// Upwards like a cone, from anywhere in `box`.
        Box
    };
    friend void DescribeEnum(EnumNames<Shape>& names) { names.InOrder({"Sphere", "Cone", "Circle", "Ring", "Box"}); }

    void Describe(Fields& fields);

    bool playOnEnable = true;
    float delay = 0;
    /// One round of emission: `burst` particles at its start, and `rate` a second throughout.
    float duration = 1;
    bool loop = false;
    int burst = 0;
    float rate = 0;
    int maxParticles = 300;
    /// Particles stay behind when the object moves on.
    bool worldSpace = false;
    /// Goes on while the game is paused.
    bool unscaledTime = false;

    Shape shape = Shape::Sphere;
    float radius = 0;
    float angle = 25;
    Vec3 box{1};

    Vec2 lifetime{1};
    Vec2 speed{1};
    /// Pulls towards the world's -y.
    float gravity = 0;
    /// The share of its speed that a particle loses in a second, were it to keep losing at its first pace.
    float drag = 0;
    Vec2 size{0.2f};
    Vec2 rotation{0, 360};
    /// Degrees a second.
    Vec2 spin;
    /// Each particle takes one.
    std::vector<Color> colors{kWhite};
    /// Factors, evenly spaced from birth to death.
    std::vector<float> sizeOverLife;
    std::vector<Color> colorOverLife;
    /// The last share of its life, over which it fades away.
    float fadeOut = 0.3f;

    /// A particle is the mesh, else the sprite, else the stamp. The flat ones face the viewer.
    std::shared_ptr<Mesh> mesh;
    std::shared_ptr<Material> material;
    std::shared_ptr<Sprite> sprite;
    Stamp stamp = Stamp::Glow;
    /// 0 covers what lies behind, 1 adds light to it.
    float additive = 0;
    /// Draws a flat particle as a streak along its flight, this many seconds long.
    float stretch = 0;
    /// Turns a flat particle over as it spins, like a scrap of paper.
    bool flutter = false;
};

}  // namespace glitzway::engine
