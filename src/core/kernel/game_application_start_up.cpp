#include <limits>

#include "core/kernel/game_application.h"
#include "core/kernel/kernel_log.h"
#include "core/logging/logger_configuration.h"
#include "engine/base/application.h"
#include "engine/base/statics.h"

namespace glitzway::core {

using engine::Ref;

/// Fills the kernel's queue with the stages of one start-up. The entries hold what they need by value, since the queue
/// runs them long after this is gone.
class GameApplication::StartUp {
public:
    StartUp(GameApplication& kernel, ITaskQueue& queue, bool block) : _kernel(kernel), _queue(queue), _block(block) {}

    void EnqueueStages() {
        using Limits = std::numeric_limits<int>;
        EnqueueResolvers();
        EnqueueServices(KernelServices::Resolved::BeforeModules);
        _queue.EnqueueCall(ApplyLoggerConfiguration, "");
        EnqueueModules(Limits::min(), -1);
        EnqueueServices(KernelServices::Resolved::AfterEarlyModules);
        EnqueueModules(0, 0);
        EnqueueModules(1, Limits::max());
        _queue.EnqueueCall(ApplyLoggerConfiguration, "");
        _queue.EnqueueCall(Complete, "");
    }

private:
    static void Complete() {
        Statics& statics = engine::Static<Statics>();
        statics.earlyAccess = false;
        statics.initInProgress = false;
    }

    void EnqueueResolvers() {
        _queue.EnqueueCall([kernel = _kernel] { kernel->CreateResolvers(); }, "Create Resolvers")->Done +=
            [](TaskEnding ending) { KernelLog::Debug("done creating module containers: {}", ending); };

        auto addProviders = [kernel = _kernel] {
            kernel->_serviceResolver->AddProviders(kernel->gameObject().GetComponentsInChildren<IService>());
        };
        _queue.EnqueueCall(addProviders, "Add Service Providers to Service Resolver")->Done +=
            [](TaskEnding ending) { KernelLog::Debug("done finding service providers: {}", ending); };
    }

    void EnqueueServices(KernelServices::Resolved resolved) {
        for (std::size_t slot = 0; slot < _kernel->_services.size(); ++slot) {
            if (_kernel->_services[slot].resolved == resolved) EnqueueService(slot);
        }
    }

    void EnqueueService(std::size_t slot) {
        ServiceType type = _kernel->_services[slot].type;
        auto found = std::make_shared<bool>(false);
        auto store = [kernel = _kernel, slot, found](TaskEnding, Ref<IService> provider) {
            kernel->_services[slot].provider = provider.As<engine::Object>();
            *found = true;
        };

        Ref<IServiceResolver> resolver = _kernel->serviceResolver();
        if (_block) {
            _queue.EnqueueCall([=] { store(TaskEnding::Done, resolver->Get(type)); }, "");
            return;
        }
        _queue.EnqueueCall([=] { resolver->Get(type, store); }, "");
        EnqueueWait(found, "find service " + type.name())->Done += [kernel = _kernel, slot](TaskEnding ending) {
            const ServiceSlot& service = kernel->_services[slot];
            KernelLog::Debug("done preparing service {}: {}; provider is: {}", service.type.name(), ending,
                             service.provider ? service.provider->typeName() : "null");
        };
    }

    void EnqueueModules(int fromStage, int toStage) {
        Ref<ModuleContainer> modules = *_kernel->_gameModules;
        if (_block) {
            _queue.EnqueueCall([=] { modules->Init(fromStage, toStage); }, "");
            return;
        }
        auto done = std::make_shared<bool>(false);
        _queue.EnqueueCall([=] { modules->Init(fromStage, toStage, [done] { *done = true; }); }, "");
        EnqueueWait(done, "");
    }

    TaskPtr EnqueueWait(std::shared_ptr<const bool> flag, std::string name) {
        return _queue.Parallelize([flag] { return *flag; }, kNoTimeout, std::move(name));
    }

    Ref<GameApplication> _kernel;
    ITaskQueue& _queue;
    bool _block;
};

engine::Coroutine GameApplication::Init(bool block) {
    Statics& statics = engine::Static<Statics>();
    if (statics.initInProgress) {
        KernelLog::Error("attempt to initialize kernel while already doing so!");
        co_return;
    }
    engine::Application::SetTargetFrameRate(targetFrameRate);
    statics.instance = this;
    statics.initInProgress = true;

    Ref<TaskQueue> queue = gameObject().GetOrAddComponent<TaskQueue>();
    queue->SetActive(false);
    StartUp(*this, *queue, block).EnqueueStages();
    float startTime = engine::Time::time();
    queue->SetActive(true);

    if (block) {
        queue->HandleAll();
        _gameModules->Start();
        co_return;
    }

    while (true) {
        if (engine::Time::time() - startTime > initTimeout) {
            KernelLog::Warning("timeout in creating GameApplication object");
        }
        if (!statics.initInProgress) break;
        co_yield engine::NextFrame{};
    }
    _gameModules->Start();
    while (!_wiringServicesInitDone) co_yield engine::NextFrame{};
    statics.initDone();
    KernelLog::Debug("GameApplication succesfully finished Init!");
}

}  // namespace glitzway::core
