#pragma once

namespace glitzway::engine {
class TypeRegistry;
}

namespace glitzway::runner {

/// The track, and the obstacles, pickups and triggers that stand on it.
void RegisterTrackTypes(engine::TypeRegistry& types);

}  // namespace glitzway::runner
