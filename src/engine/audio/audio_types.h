/*
 * Declares the call that adds the audio types to a `TypeRegistry`.
 */
#pragma once

namespace glitzway::engine {

class TypeRegistry;

void RegisterAudioTypes(TypeRegistry& types);

}  // namespace glitzway::engine
