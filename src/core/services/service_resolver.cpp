#include "core/services/service_resolver.h"

#include <algorithm>

#include "core/tasks/task_factory.h"
#include "core/tasks/task_watch.h"
#include "util/logging/core_logger.h"

namespace glitzway::core {

using engine::Ref;
namespace CoreLogger = util::CoreLogger;

namespace {

const std::string& NameOf(const IService& provider) {
    return engine::ShortTypeName(typeid(provider));
}

template <class Range, class Value, class Projection = std::identity>
bool Holds(const Range& range, const Value& value, Projection projection = {}) {
    return std::ranges::find(range, value, projection) != range.end();
}

}  // namespace

/// Walks the candidates for one service, best first, and books each as the caller finds it.
class ServiceResolver::Search {
public:
    Search(ServiceResolver& resolver, ServiceType service) : _resolver(resolver), _service(service) {
        resolver.LogDebug(fmt::format("adding service {}, now looking for provider...", service.name()));
        for (const ProviderWithPriority& entry : resolver._dormantProviders) {
            if (entry.Provider && service.IsImplementedBy(*entry.Provider)) _dormant.push_back(entry);
        }
        std::ranges::stable_sort(_dormant, {}, &ProviderWithPriority::Priority);
    }

    /// Empty when no candidate is left.
    Ref<IService> Next() {
        if (_nextDormant < _dormant.size()) return _candidate = _dormant[_nextDormant++].Provider;
        while (_nextFactory < _resolver._providerFactories.size()) {
            ProviderFactory factory = _resolver._providerFactories[_nextFactory++];
            _made = Holds(factory.services, _service) ? factory.make() : nullptr;
            if (_made) return _candidate = _made.get();
        }
        return nullptr;
    }

    void Accept() {
        _resolver.LogDebug(
            fmt::format("successfully iniialized provider {} for service {}", NameOf(*_candidate), _service.name()));
        Wake();
        if (_made) _resolver._madeProviders.push_back(_made);
        if (!Holds(_resolver._activeProviders, _candidate)) _resolver._activeProviders.push_back(_candidate);
        _resolver._serviceProviders.push_back({_service, _candidate});
        std::erase(_resolver._unprovidedServices, _service);
    }

    void Reject() {
        if (_made) {
            _resolver.LogDebug("failed to initalize provider for service " + _service.name());
            return;
        }
        _resolver.LogDebug(
            fmt::format("failed to initalize provider {} for service {}", NameOf(*_candidate), _service.name()));
        Wake();
        _resolver._failedProviders.push_back(_candidate);
    }

private:
    void Wake() {
        std::erase_if(_resolver._dormantProviders, [this](const auto& entry) { return entry.Provider == _candidate; });
    }

    ServiceResolver& _resolver;
    ServiceType _service;
    std::vector<ProviderWithPriority> _dormant;
    std::size_t _nextDormant = 0;
    std::size_t _nextFactory = 0;
    Ref<IService> _candidate;
    std::shared_ptr<IService> _made;
};

bool ServiceResolver::AddService(ServiceType serviceType) {
    if (!serviceType.isService()) {
        CoreLogger::LogWarning(
            _loggerModule, fmt::format("cannot add incompatible type {} to loader of IService", serviceType.name()));
        return false;
    }
    if (AddServices({serviceType}) == 0) {
        LogDebug(fmt::format("service {} already handled by this container", serviceType.name()));
    }
    return true;
}

int ServiceResolver::AddServices(const std::vector<ServiceType>& serviceTypes) {
    int added = 0;
    for (ServiceType serviceType : serviceTypes) {
        if (!serviceType.isService() || IsServiceKnown(serviceType)) continue;
        _unprovidedServices.push_back(serviceType);
        ++added;
    }
    return added;
}

void ServiceResolver::AddProvider(Ref<IService> provider, int priority) {
    if (IsProviderKnown(provider)) {
        LogDebug(fmt::format("provider {} already handled by this container", NameOf(*provider)));
        return;
    }
    _dormantProviders.push_back({provider, priority});
}

void ServiceResolver::AddProvider(ProviderFactory factory) {
    auto earlier = std::ranges::find(_providerFactories, factory.providerType, &ProviderFactory::providerType);
    if (earlier != _providerFactories.end()) {
        *earlier = std::move(factory);
    } else {
        _providerFactories.push_back(std::move(factory));
    }
}

int ServiceResolver::AddProviders(const std::vector<Ref<IService>>& providers) {
    int added = 0;
    for (const Ref<IService>& provider : providers) {
        if (IsProviderKnown(provider)) continue;
        AddProvider(provider, 0);
        ++added;
    }
    return added;
}

bool ServiceResolver::IsServiceKnown(ServiceType serviceType) const {
    return Holds(_serviceProviders, serviceType, &ProvidedService::type) || Holds(_unprovidedServices, serviceType);
}

bool ServiceResolver::IsProviderKnown(Ref<IService> provider) const {
    return Holds(Providers(), provider) || Holds(_failedProviders, provider);
}

std::vector<Ref<IService>> ServiceResolver::Providers() const {
    std::vector<Ref<IService>> providers;
    for (const ProviderWithPriority& entry : _dormantProviders) providers.push_back(entry.Provider);
    providers.insert(providers.end(), _activeProviders.begin(), _activeProviders.end());
    return providers;
}

bool ServiceResolver::InitNow(IService& provider) {
    TaskPtr initializer = provider.GetInitializer(*this);
    return initializer && IsOk(initializer->Handle());
}

void ServiceResolver::StartProviders() {
    LogDebug("resolver starting all providers...");
    for (ServiceType serviceType : std::vector(_unprovidedServices)) {
        if (Ref<IService> provider = Get(serviceType)) {
            LogDebug(
                fmt::format("resolver will now provide for service {} with {}", serviceType.name(), NameOf(*provider)));
        }
    }
}

Ref<IService> ServiceResolver::FetchService(ServiceType serviceType) {
    auto recorded = std::ranges::find(_serviceProviders, serviceType, &ProvidedService::type);
    if (recorded != _serviceProviders.end()) return recorded->provider;

    if (!Holds(_unprovidedServices, serviceType)) {
        CoreLogger::LogNotice(_loggerModule,
                              fmt::format("requested service {} is not known to this container!", serviceType.name()));
        return nullptr;
    }
    for (const Ref<IService>& provider : _activeProviders) {
        if (!provider || !serviceType.IsImplementedBy(*provider)) continue;
        LogDebug(fmt::format("adding service {}, provided by {}", serviceType.name(), NameOf(*provider)));
        _serviceProviders.push_back({serviceType, provider});
        return provider;
    }
    return nullptr;
}

Ref<IService> ServiceResolver::Get(ServiceType serviceType) {
    if (Ref<IService> provider = FetchService(serviceType)) return provider;

    Search search(*this, serviceType);
    while (Ref<IService> candidate = search.Next()) {
        if (InitNow(*candidate)) {
            search.Accept();
            return candidate;
        }
        search.Reject();
    }
    return nullptr;
}

void ServiceResolver::Get(ServiceType serviceType, Handler handler) {
    if (Ref<IService> provider = FetchService(serviceType)) {
        handler(TaskEnding::Done, provider);
        return;
    }
    _taskFactory->FromEnumerableAction([=, this] { return Activate(serviceType, handler); })->Start();
}

engine::Coroutine ServiceResolver::Activate(ServiceType serviceType, Handler handler) {
    Search search(*this, serviceType);
    Ref<IService> candidate = search.Next();
    for (; candidate; candidate = search.Next()) {
        TaskWatch initialization;
        if (TaskPtr initializer = candidate->GetInitializer(*this)) {
            initialization.Start(*initializer);
            while (!initialization.ended()) co_yield engine::NextFrame{};
        }
        if (initialization.succeeded()) {
            search.Accept();
            break;
        }
        search.Reject();
    }
    handler(candidate ? TaskEnding::Done : TaskEnding::Cancelled, candidate);
}

void ServiceResolver::LogDebug(const std::string& message) const {
    CoreLogger::LogDebug(_loggerModule, message);
}

}  // namespace glitzway::core
