/*
 * Declares the layer's registration, with TypeRegistry only named, as a reference needs no
 * definition.
 */
#pragma once

namespace glitzway::engine {
class TypeRegistry;
}

namespace glitzway::core {

void RegisterCoreTypes(engine::TypeRegistry& types);

}  // namespace glitzway::core
