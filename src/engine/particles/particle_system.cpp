/*
 * Steps the enabled particle systems, which share one list and one random stream. In a step,
 * StepAll first ages and moves the living particles and then runs the emitter, so a newborn first
 * moves in the following step. Restart only resets the clock and marks a burst as due; RunEmitter
 * later turns elapsed time into a whole number of particles and has Emit add them.
 */
#include "engine/particles/particle_system.h"

#include "engine/base/random.h"
#include "engine/base/statics.h"
#include "engine/base/time.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/types/fields.h"

namespace glitzway::engine {
namespace {

using Shape = ParticleSettings::Shape;

struct Particles {
    std::vector<Ref<ParticleSystem>> enabled;
    RandomStream random;
};

float Draw(Vec2 range) {
    return Static<Particles>().random.Range(range.x, range.y);
}

/// Evenly spread over the directions within an angle of the y axis.
Vec3 DrawDirection(float degrees) {
    // Equal slices of height cover equal areas of a sphere, so an even draw of y spreads
    // directions evenly, where an even draw of the angle would crowd the pole. 180 degrees lets y
    // run from -1 to 1.
    float y = Draw({std::cos(glm::radians(degrees)), 1}), around = Draw({0, 2 * kPi});
    // Rounding could push the difference just below zero, whose root is not a number.
    float level = std::sqrt(std::max(1 - y * y, 0.f));
    return {level * std::cos(around), y, level * std::sin(around)};
}

// Gives a starting point and a unit direction in the object's own space; NewParticle applies the
// speed.
Ray DrawLaunch(const ParticleSettings& settings) {
    float around = Draw({0, 2 * kPi});
    Vec3 level(std::cos(around), 0, std::sin(around));
    auto outwards = [&](Vec3 direction) { return Ray{direction * settings.radius, direction}; };
    switch (settings.shape) {
        case Shape::Sphere: return outwards(DrawDirection(180));
        case Shape::Circle: return outwards({level.x, level.z, 0});
        case Shape::Ring: return outwards(level);
        // The root spreads starts evenly over the disc: a quarter of its area lies within half the
        // radius, and a draw of 0.25 gives 0.5.
        case Shape::Cone: return {level * settings.radius * std::sqrt(Draw({0, 1})), DrawDirection(settings.angle)};
        case Shape::Box: break;
    }
    return {settings.box * Vec3{Draw({-0.5f, 0.5f}), Draw({-0.5f, 0.5f}), Draw({-0.5f, 0.5f})},
            DrawDirection(settings.angle)};
}

}  // namespace

void ParticleSystem::StepAll() {
    for (const Ref<ParticleSystem>& system : Static<Particles>().enabled) {
        float seconds = system->settings.unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
        if (seconds <= 0 || !system->isPlaying()) continue;
        system->MoveParticles(seconds);
        if (system->_emitting) system->RunEmitter(seconds);
    }
}

void ParticleSystem::Describe(Fields& fields) {
    Renderer::Describe(fields);
    settings.Describe(fields);
    fields("emission", _emission);
    fields.Handler("Play", this, &ParticleSystem::Play);
    fields.Handler("Stop", this, &ParticleSystem::Stop);
    fields.Handler("Clear", this, &ParticleSystem::Clear);
    fields.Handler("Emit", this, &ParticleSystem::Emit);
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    Static<Particles>().enabled.emplace_back(this);
    if (settings.playOnEnable) Restart();
}

void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    std::erase(Static<Particles>().enabled, Ref(this));
    // Lets a system without playOnEnable come back idle.
    _emitting = false;
    _particles.clear();
}

void ParticleSystem::Play() {
    for (const auto& system : gameObject().GetComponentsInChildren<ParticleSystem>()) system->Restart();
}

void ParticleSystem::Stop() {
    for (const auto& system : gameObject().GetComponentsInChildren<ParticleSystem>()) system->_emitting = false;
}

void ParticleSystem::Clear() {
    for (const auto& system : gameObject().GetComponentsInChildren<ParticleSystem>()) system->_particles.clear();
}

void ParticleSystem::Emit(int count) {
    // Particles over the limit are dropped, not postponed, as RunEmitter has already taken them
    // off what is owed.
    for (int i = 0; i < count && std::ssize(_particles) < settings.maxParticles; ++i)
        _particles.push_back(NewParticle());
}

/// The burst waits for the next step: an effect is usually shown first and put in its place afterwards.
void ParticleSystem::Restart() {
    // Living particles stay, so a new round can overlap the last one.
    _emitting = _burstDue = true;
    _time = -settings.delay;
    _owed = 0;
}

void ParticleSystem::MoveParticles(float seconds) {
    // World-space velocities take the world's down, scaled because gravity is in the object's
    // units. Local ones need it turned into the object's axes, and get their scale on the way to
    // the world.
    Vec3 down = settings.worldSpace ? -kUp * worldScale() : glm::inverse(transform().rotation()) * -kUp;
    // Exponential, so that the frame rate does not matter: at drag 1, two steps of half a second
    // keep as much speed as one of a second, about 0.37.
    float kept = std::exp(-settings.drag * seconds);
    for (Particle& particle : _particles) {
        particle.age += seconds;
        particle.velocity = particle.velocity * kept + down * (settings.gravity * seconds);
        particle.position += particle.velocity * seconds;
        particle.angle += particle.spin * seconds;
    }
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleSystem::RunEmitter(float seconds) {
    _time += seconds;
    if (_time <= 0) return;

    // Fractions carry over: a rate of 25 with steps of 0.02 s earns half a particle a step, and so
    // emits one every second step.
    _owed += settings.rate * seconds + float(std::exchange(_burstDue, false) ? settings.burst : 0);
    int due = TruncateToInt(_owed);
    _owed -= float(due);
    // The count is used up even while emission is held back, so letting it through again releases
    // no backlog.
    if (_emission) Emit(due);

    if (_time < settings.duration) return;
    // Keeps the overshoot, so a round of 1 s that reached 1.02 goes on at 0.02. The delay is not
    // repeated.
    _time = Repeat(_time, settings.duration);
    _emitting = _burstDue = settings.loop;
}

ParticleSystem::Particle ParticleSystem::NewParticle() const {
    Ray launch = DrawLaunch(settings);
    Particle particle{.position = launch.origin,
                      .velocity = launch.direction * Draw(settings.speed),
                      .lifetime = Draw(settings.lifetime),
                      .size = Draw(settings.size),
                      .angle = Draw(settings.rotation),
                      .spin = Draw(settings.spin),
                      .axis = DrawDirection(180)};
    if (!settings.colors.empty())
        particle.color = settings.colors[Static<Particles>().random.Range(0, int(settings.colors.size()))];
    // Fixed in the world at birth, so later moves of the object leave the particle alone. Its size
    // stays unscaled until it is drawn.
    if (settings.worldSpace) {
        const Mat4& toWorld = transform().localToWorld();
        particle.position = toWorld * Vec4(particle.position, 1);
        particle.velocity = toWorld * Vec4(particle.velocity, 0);
    }
    return particle;
}

Mat4 ParticleSystem::particlesToWorld() const {
    return settings.worldSpace ? Mat4(1) : transform().localToWorld();
}

// The length of the object's x axis in the world, which stands for its scale on all axes.
float ParticleSystem::worldScale() const {
    return glm::length(Vec3(transform().localToWorld()[0]));
}

}  // namespace glitzway::engine
