#pragma once

#include <vector>

#include "core/dispatch/coroutine_factory.h"
#include "core/services/service_resolver.h"

namespace glitzway::core {

/// The services that the kernel offers. They belong to higher layers, so the application declares them, in
/// `Static<KernelServices>()`, before the kernel wakes.
class KernelServices {
public:
    /// When start-up looks for the provider. Services of one kind take their turns in the order of their declarations.
    enum class Resolved { BeforeModules, AfterEarlyModules, OnRequest };

    struct Declaration {
        ServiceType type;
        Resolved resolved;
        /// What the kernel holds until the service has been resolved.
        std::function<std::shared_ptr<engine::Object>(ICoroutineFactory& kernel)> makeInitial;
        std::function<ProviderFactory(ICoroutineFactory& kernel)> makeFallback;
    };

    /// A service that only a component of the kernel's object can provide.
    template <class Service>
    void Declare(Resolved resolved) {
        _declarations.push_back({ServiceType::Of<Service>(), resolved});
    }

    /// The same, but the kernel holds an `Initial` until it resolves the service, which on request it never does.
    template <class Service, class Initial>
    void DeclareWithInitial(Resolved resolved) {
        Declare<Service>(resolved);
        _declarations.back().makeInitial = &Make<Initial>;
    }

    /// A `Fallback` serves at first, and another when no component does.
    template <class Service, class Fallback>
    void DeclareWithFallback(Resolved resolved) {
        DeclareWithInitial<Service, Fallback>(resolved);
        _declarations.back().makeFallback = [](ICoroutineFactory& kernel) {
            return ProviderFactory::Of<Fallback, Service>([&kernel] { return Make<Fallback>(kernel); });
        };
    }

    const std::vector<Declaration>& declarations() const { return _declarations; }

private:
    /// A provider that runs routines is given the kernel.
    template <class Provider>
    static std::shared_ptr<Provider> Make(ICoroutineFactory& kernel) {
        if constexpr (std::is_constructible_v<Provider, ICoroutineFactory&>) {
            return std::make_shared<Provider>(kernel);
        } else {
            return std::make_shared<Provider>();
        }
    }

    std::vector<Declaration> _declarations;
};

}  // namespace glitzway::core
