#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/statics.h"
#include "engine/scene/game_object.h"

namespace glitzway::core {

/// Creates implementations of an interface by class name. It knows only the constructors registered with it, and
/// matches them to the exact types of the arguments. Whatever it cannot create is null.
template <class T>
class ReflectiveFactory {
    static_assert(std::is_abstract_v<T>, "GetImplementros() only works on interfaces!");

public:
    struct Implementor {
        std::string className;
        std::any constructor;
    };

    template <class Class, class... Parameters>
    static void Register() {
        Constructor<Parameters...> create = [](Parameters... arguments) {
            return std::make_shared<Class>(std::move(arguments)...);
        };
        engine::Static<std::vector<Implementor>>().push_back({engine::ShortTypeName(typeid(Class)), create});
    }

    static const std::vector<Implementor>& Implementors() { return engine::Static<std::vector<Implementor>>(); }

    /// An empty class name takes the first class that has such a constructor.
    template <class... Parameters>
    static std::shared_ptr<T> CreateProvider(std::string_view className, Parameters... parameters) {
        for (const Implementor& implementor : Implementors()) {
            const auto* create = std::any_cast<Constructor<Parameters...>>(&implementor.constructor);
            if (create && (className.empty() || implementor.className == className)) return (*create)(parameters...);
        }
        return nullptr;
    }

    /// A component of the scene, or else a new provider that lasts as long as the engine.
    static engine::Ref<T> FindProvider() {
        if (engine::Ref<T> component = engine::FindObjectOfType<T>()) return component;
        return engine::Static<Created>().providers.emplace_back(CreateProvider("")).get();
    }

private:
    template <class... Parameters>
    using Constructor = std::function<std::shared_ptr<T>(Parameters...)>;

    struct Created {
        std::vector<std::shared_ptr<T>> providers;
    };
};

}  // namespace glitzway::core
