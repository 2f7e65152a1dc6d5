/*
 * Declares the registration of the data components, with the registry only forward declared.
 */
#pragma once

namespace glitzway::engine {
class TypeRegistry;
}

namespace glitzway::data {

void RegisterDataTypes(engine::TypeRegistry& types);

}  // namespace glitzway::data
