/*
 * Turns living particles into meshes for a MeshQueue or flat quads for a QuadBatch. Both ways
 * derive size and color afresh from a particle's age and leave the system unchanged. Positions go
 * through particlesToWorld, which does nothing for a system in world space, while sizes are
 * multiplied by worldScale in either case.
 */
#include <array>

#include "engine/graphics/mesh_queue.h"
#include "engine/graphics/quad_batch.h"
#include "engine/particles/particle_system.h"

namespace glitzway::engine {
namespace {

using Particle = ParticleSystem::Particle;

/// How much faster than its spin a fluttering particle turns over.
constexpr float kFlutterPace = 1.7f;

float LifeOf(const Particle& particle) {
    return InverseLerp(0, particle.lifetime, particle.age);
}

// Keys 1, 3, 2 at life 0.75 give place 1.5, halfway between 3 and 2, so 2.5. At life 1 the min
// keeps the second index on the last key.
template <class T>
T Sample(const std::vector<T>& keys, float life, T otherwise) {
    if (keys.empty()) return otherwise;
    float place = life * float(keys.size() - 1);
    auto before = std::size_t(place);
    return Lerp(keys[before], keys[std::min(before + 1, keys.size() - 1)], place - float(before));
}

float SizeOf(const Particle& particle, const ParticleSettings& settings) {
    return particle.size * Sample(settings.sizeOverLife, LifeOf(particle), 1.f);
}

Color ColorOf(const Particle& particle, const ParticleSettings& settings) {
    Color color = particle.color * Sample(settings.colorOverLife, LifeOf(particle), kWhite);
    // With a fadeOut of 0.3, alpha is whole until life 0.7 and halved at 0.85. Zero skips the
    // division.
    if (settings.fadeOut > 0) color.a *= Clamp01((1 - LifeOf(particle)) / settings.fadeOut);
    return color;
}

}  // namespace

void ParticleSystem::AddMeshes(MeshQueue& queue) const {
    if (!settings.mesh || _particles.empty()) return;
    Mat4 toWorld = particlesToWorld();
    float scale = worldScale();
    for (const Particle& particle : _particles) {
        Mat4 place = Compose(toWorld * Vec4(particle.position, 1), AngleAxis(particle.angle, particle.axis),
                             Vec3(SizeOf(particle, settings) * scale));
        queue.Add(*settings.mesh, settings.material.get(), place, ColorOf(particle, settings));
    }
}

void ParticleSystem::AddQuads(QuadBatch& batch, const Viewpoint& viewpoint) const {
    const Sprite* sprite = settings.sprite.get();
    Paint paint{.texture = sprite ? sprite->texture.get() : &StampSheet(), .additive = settings.additive};
    Rect uv = sprite ? sprite->uv() : StampUv(settings.stamp);
    // Height over width, so a particle's size is the width of its sprite.
    float proportion = sprite ? sprite->size().y / sprite->size().x : 1;
    float scale = worldScale();

    // Working in the viewer's own axes makes every particle face the viewer.
    batch.SetMatrix(glm::mat4_cast(viewpoint.rotation()));
    // Only the viewer's rotation is undone, not its position, because the matrix set above merely
    // turns the corners back into the world.
    Mat4 toView = glm::mat4_cast(glm::inverse(viewpoint.rotation())) * particlesToWorld();
    for (const Particle& particle : _particles) {
        Vec3 center = toView * Vec4(particle.position, 1);
        Vec2 size = Vec2(1, proportion) * (SizeOf(particle, settings) * scale);
        float angle = glm::radians(particle.angle);
        // The cosine narrows the quad to nothing and then turns negative, which shows it flipped.
        if (settings.flutter) size.y *= std::cos(angle * kFlutterPace);
        if (settings.stretch > 0) {
            // The zero leaves out translation, since a velocity has no place.
            Vec2 flight = toView * Vec4(particle.velocity, 0);
            angle = std::atan2(flight.y, flight.x);
            size.x += glm::length(flight) * settings.stretch;
        }

        Vec3 along(std::cos(angle), std::sin(angle), 0), across(-along.y, along.x, 0);
        Color color = ColorOf(particle, settings);
        auto corner = [&](Vec2 at) {
            // Shifts 0 to 1 onto -0.5 to 0.5, so the quad turns about its center.
            Vec2 offset = (at - 0.5f) * size;
            return Corner{center + along * offset.x + across * offset.y, uv.position + uv.size * at, color};
        };
        batch.AddFan(std::array{corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0})}, paint);
    }
}

}  // namespace glitzway::engine
