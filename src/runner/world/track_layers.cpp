/*
 * Gives access to the one shared TrackLayers, held in the engine's statics.
 */
#include "runner/world/track_layers.h"

#include "engine/base/statics.h"

namespace glitzway::runner {

const TrackLayers& TrackLayers::Get() {
    return engine::Static<TrackLayers>();
}

}  // namespace glitzway::runner
