/*
 * Declares the registration of the utility types, needing only the registry's name.
 */
#pragma once

namespace glitzway::engine {
class TypeRegistry;
}

namespace glitzway::util {

void RegisterUtilTypes(engine::TypeRegistry& types);

}  // namespace glitzway::util
