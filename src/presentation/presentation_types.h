#pragma once

namespace glitzway::engine {
class TypeRegistry;
}

namespace glitzway::presentation {

void RegisterPresentationTypes(engine::TypeRegistry& types);

}  // namespace glitzway::presentation
