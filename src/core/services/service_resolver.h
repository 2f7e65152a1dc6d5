#pragma once

#include <functional>
#include <memory>
#include <typeindex>
#include <vector>

#include "core/services/service.h"

namespace glitzway::core {

/// An interface as a value.
class ServiceType {
public:
    template <class T>
    static ServiceType Of() {
        return {typeid(T), std::is_base_of_v<IService, T>,
                [](const IService& provider) { return dynamic_cast<const T*>(&provider) != nullptr; }};
    }

    const std::string& name() const { return engine::ShortTypeName(*_type); }
    bool isService() const { return _isService; }
    bool IsImplementedBy(const IService& provider) const { return _isImplementedBy(provider); }
    bool operator==(const ServiceType& other) const { return *_type == *other._type; }

private:
    ServiceType(const std::type_info& type, bool isService, bool (*isImplementedBy)(const IService&))
        : _type(&type), _isService(isService), _isImplementedBy(isImplementedBy) {}

    const std::type_info* _type;
    bool _isService;
    bool (*_isImplementedBy)(const IService&);
};

/// Makes the provider that serves some services when no better one does. It may answer null.
struct ProviderFactory {
    template <class Provider, class... Services>
    static ProviderFactory Of(std::function<std::shared_ptr<Provider>()> make) {
        static_assert((std::is_base_of_v<Services, Provider> && ...));
        return {typeid(Provider), {ServiceType::Of<Services>()...}, std::move(make)};
    }

    std::type_index providerType;
    std::vector<ServiceType> services;
    std::function<std::shared_ptr<IService>()> make;
};

/// Hands out the provider of a service, initialising it first.
class IServiceResolver {
public:
    using Handler = engine::Delegate<TaskEnding, engine::Ref<IService>>;

    virtual ~IServiceResolver() = default;

    /// Blocks while a candidate initialises. Empty when none succeeds.
    virtual engine::Ref<IService> Get(ServiceType serviceType) = 0;
    /// Calls the handler once: with `Done` and the provider, or with `Cancelled` and none.
    virtual void Get(ServiceType serviceType, Handler handler) = 0;
    virtual std::vector<engine::Ref<IService>> ActiveProviders() const = 0;
    /// The dormant providers, then the active ones.
    virtual std::vector<engine::Ref<IService>> Providers() const = 0;
    virtual ITaskFactory& taskFactory() const = 0;

    template <class T>
    engine::Ref<T> Get() {
        return Get(ServiceType::Of<T>()).template As<T>();
    }

    template <class T>
    void Get(engine::Delegate<TaskEnding, engine::Ref<T>> handler) {
        Get(ServiceType::Of<T>(),
            [handler](TaskEnding ending, engine::Ref<IService> provider) { handler(ending, provider.As<T>()); });
    }
};

/// Answers a service with the provider that it has recorded for it, else with an active provider that implements it,
/// else with the dormant provider of lowest priority that initialises, else with one from a factory. A provider that
/// fails to initialise is set aside for good.
class ServiceResolver : public engine::Object, public IServiceResolver {
public:
    ServiceResolver(engine::Ref<ITaskFactory> taskFactory, int loggerModule)
        : _taskFactory(taskFactory), _loggerModule(loggerModule) {}

    /// False for a type that is not a service.
    bool AddService(ServiceType serviceType);
    /// Both answer how many were new.
    int AddServices(const std::vector<ServiceType>& serviceTypes);
    int AddProviders(const std::vector<engine::Ref<IService>>& providers);
    void AddProvider(engine::Ref<IService> provider, int priority);
    /// Replaces an earlier factory of the same provider type, in its place.
    void AddProvider(ProviderFactory factory);

    bool IsServiceKnown(ServiceType serviceType) const;
    bool IsProviderKnown(engine::Ref<IService> provider) const;
    bool InitNow(IService& provider);
    /// Resolves every known service that has no provider yet.
    void StartProviders();

    using IServiceResolver::Get;
    engine::Ref<IService> Get(ServiceType serviceType) override;
    void Get(ServiceType serviceType, Handler handler) override;
    std::vector<engine::Ref<IService>> ActiveProviders() const override { return _activeProviders; }
    std::vector<engine::Ref<IService>> Providers() const override;
    ITaskFactory& taskFactory() const override { return *_taskFactory; }

private:
    struct ProviderWithPriority {
        engine::Ref<IService> Provider;
        int Priority = 0;
    };
    struct ProvidedService {
        ServiceType type;
        engine::Ref<IService> provider;
    };
    class Search;

    engine::Ref<IService> FetchService(ServiceType serviceType);
    engine::Coroutine Activate(ServiceType serviceType, Handler handler);
    void LogDebug(const std::string& message) const;

    engine::Ref<ITaskFactory> _taskFactory;
    int _loggerModule;
    std::vector<ProviderWithPriority> _dormantProviders;
    std::vector<engine::Ref<IService>> _activeProviders;
    std::vector<engine::Ref<IService>> _failedProviders;
    std::vector<ProviderFactory> _providerFactories;
    std::vector<std::shared_ptr<IService>> _madeProviders;
    std::vector<ServiceType> _unprovidedServices;
    std::vector<ProvidedService> _serviceProviders;
};

}  // namespace glitzway::core
