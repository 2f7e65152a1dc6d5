#pragma once

#include <span>
#include <vector>

#include "engine/graphics/renderer.h"
#include "engine/particles/particle_settings.h"

namespace glitzway::engine {

/// Emits, moves and draws particles, in the world or on a canvas. Hiding it clears it and showing it plays it anew,
/// so a pooled effect needs no resetting. It never draws from the game's random numbers.
class ParticleSystem : public Renderer {
public:
    struct Particle {
        /// In the world for a system in world space, else in the system's own.
        Vec3 position, velocity;
        float age = 0, lifetime = 0;
        float size = 0;
        float angle = 0, spin = 0;
        /// What a mesh turns about.
        Vec3 axis;
        Color color;
    };

    /// Moves every enabled system on by a frame.
    static void StepAll();

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    /// These three reach the systems of the object's descendants too. `Play` starts again from the first burst.
    void Play();
    /// Living particles live on.
    void Stop();
    void Clear();
    /// Holds back, or lets through, what the system would emit, without stopping its clock.
    void SetEmission(bool enabled) { _emission = enabled; }
    /// Adds particles now, playing or not.
    void Emit(int count);

    bool emission() const { return _emission; }
    bool isEmitting() const { return _emitting; }
    /// Whether it will still emit, or has a particle left.
    bool isPlaying() const { return _emitting || !_particles.empty(); }
    std::span<const Particle> particles() const { return _particles; }

    void AddMeshes(MeshQueue& queue) const override;
    bool hasQuads() const override { return !settings.mesh && !_particles.empty(); }
    void AddQuads(QuadBatch& batch, const Viewpoint& viewpoint) const override;

    ParticleSettings settings;

private:
    void Restart();
    void MoveParticles(float seconds);
    void RunEmitter(float seconds);
    Particle NewParticle() const;

    /// From where the particles are kept to the world.
    Mat4 particlesToWorld() const;
    float worldScale() const;

    std::vector<Particle> _particles;
    bool _emission = true;
    bool _emitting = false;
    bool _burstDue = false;
    /// Seconds into the round; negative during the delay.
    float _time = 0;
    /// The fraction of a particle that the rate has earned so far.
    float _owed = 0;
};

}  // namespace glitzway::engine
