/*
 * Declares the one call that registers the graphics types.
 */
#pragma once

namespace glitzway::engine {

class TypeRegistry;

void RegisterGraphicsTypes(TypeRegistry& types);

}  // namespace glitzway::engine
