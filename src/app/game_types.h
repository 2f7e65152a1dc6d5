#pragma once

namespace glitzway::engine {
class TypeRegistry;
}

namespace glitzway::app {

/// Adds every component and asset class of the game that content can name.
void RegisterGameTypes(engine::TypeRegistry& types);
/// Tells the kernel, before it wakes, which services to offer.
void DeclareKernelServices();

}  // namespace glitzway::app
