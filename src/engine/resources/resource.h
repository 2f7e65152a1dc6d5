#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include "engine/resources/asset.h"

namespace glitzway::engine {

class GameObject;

/// A template, an asset or nothing, for code that passes resources on without knowing their kind.
struct Resource {
    /// The package's resource of that name and type. With `typeid(Resource)`, the first of any type.
    static Resource Load(std::string_view name, const std::type_info& type);

    explicit operator bool() const { return object || asset; }
    std::string name() const;

    /// Empty when it is of another type.
    template <class T>
    auto As() const {
        if constexpr (std::is_same_v<T, Resource>) {
            return *this;
        } else if constexpr (std::is_same_v<T, GameObject>) {
            return object;
        } else {
            return std::dynamic_pointer_cast<T>(asset);
        }
    }

    Ref<GameObject> object;
    std::shared_ptr<Asset> asset;
};

}  // namespace glitzway::engine
