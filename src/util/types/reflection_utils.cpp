/*
 * Looks classes up by name in the engine's type registry, to create an object or to give type
 * information. An unknown name yields null or an empty list, not an exception.
 */
#include "util/types/reflection_utils.h"

#include <algorithm>

#include "engine/types/type_registry.h"

namespace glitzway::util::ReflectionUtils {

std::shared_ptr<engine::Object> Create(std::string_view typeName) {
    const auto* type = engine::Types().FindBindable(typeName);
    return type ? type->create() : nullptr;
}

std::vector<const std::type_info*> FindTypes(std::string_view name) {
    const auto* type = engine::Types().FindBindable(name);
    if (!type) return {};
    return {type->keys.front()};
}

std::vector<const std::type_info*> FindTypes(std::string_view name, const std::type_info& baseType) {
    const auto* type = engine::Types().FindBindable(name);
    auto isBase = [&](const std::type_info* key) { return *key == baseType; };
    // The first key is the class itself and the rest are its bases, so the search starts at the
    // second.
    if (!type || std::none_of(type->keys.begin() + 1, type->keys.end(), isBase)) return {};
    return {type->keys.front()};
}

}  // namespace glitzway::util::ReflectionUtils
