/*
 * Makes the audio components, the mixer asset and the clips, which `AudioClip::Open` supplies,
 * known to a type registry.
 */
#include "engine/audio/audio_types.h"

#include "engine/audio/audio_source.h"
#include "engine/types/type_registry.h"

namespace glitzway::engine {

void RegisterAudioTypes(TypeRegistry& types) {
    types.AddComponents<AudioSource, AudioListener>();
    types.AddAsset<AudioMixer>();
    types.AddAssetSource<AudioClip>(AudioClip::Open);
}

}  // namespace glitzway::engine
