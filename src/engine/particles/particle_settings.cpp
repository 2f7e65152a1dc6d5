/*
 * Passes each particle setting, with its name, to the Fields object it is given.
 * ParticleSystem::Describe calls it between its base class's fields and its own, so the settings
 * appear as fields of the system itself, not as a nested group. A setting added to the struct
 * needs a line here to be described too.
 */
#include "engine/particles/particle_settings.h"

#include "engine/types/fields.h"

namespace glitzway::engine {

void ParticleSettings::Describe(Fields& fields) {
    fields("playOnEnable", playOnEnable);
    fields("delay", delay);
    fields("duration", duration);
    fields("loop", loop);
    fields("burst", burst);
    fields("rate", rate);
    fields("maxParticles", maxParticles);
    fields("worldSpace", worldSpace);
    fields("unscaledTime", unscaledTime);

    fields("shape", shape);
    fields("radius", radius);
    fields("angle", angle);
    fields("box", box);

    fields("lifetime", lifetime);
    fields("speed", speed);
    fields("gravity", gravity);
    fields("drag", drag);
    fields("size", size);
    fields("rotation", rotation);
    fields("spin", spin);
    fields("colors", colors);
    fields("sizeOverLife", sizeOverLife);
    fields("colorOverLife", colorOverLife);
    fields("fadeOut", fadeOut);

    fields("mesh", mesh);
    fields("material", material);
    fields("sprite", sprite);
    fields("stamp", stamp);
    fields("additive", additive);
    fields("stretch", stretch);
    fields("flutter", flutter);
}

}  // namespace glitzway::engine
