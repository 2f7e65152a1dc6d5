#pragma once

#include <vector>

#include "core/modules/module.h"

namespace glitzway::core {

/// Hands out the kernel's modules by their exact class, initialising one first if its stage has not come yet.
class IModuleContainer {
public:
    using Handler = engine::Delegate<TaskEnding, engine::Ref<IModule>>;

    virtual ~IModuleContainer() = default;

    /// Empty for a module that is absent, has failed, or is being initialised by someone else.
    virtual engine::Ref<IModule> Get(const std::type_info& moduleType) = 0;
    virtual void Get(const std::type_info& moduleType, Handler handler) = 0;
    /// The initialised modules, in the order in which they finished.
    virtual std::vector<engine::Ref<IModule>> Modules() const = 0;
    virtual IServiceResolver& serviceResolver() const = 0;
    virtual ITaskFactory& taskFactory() const = 0;

    template <class T>
    engine::Ref<T> Get() {
        return Get(typeid(T)).template As<T>();
    }

    template <class T>
    void Get(engine::Delegate<TaskEnding, engine::Ref<T>> handler) {
        Get(typeid(T), [handler](TaskEnding ending, engine::Ref<IModule> module) { handler(ending, module.As<T>()); });
    }
};

/// Finds the modules on and below its task factory's object: the first of each class. A module is initialised at most
/// once, and one that fails is set aside while the others go on.
class ModuleContainer : public engine::Object, public IModuleContainer {
public:
    ModuleContainer(TaskFactory& taskFactory, IServiceResolver& serviceResolver);

    /// Initialises the modules of these stages one by one, inside the call.
    void Init(int fromStage, int toStage);
    /// Initialises them side by side, and calls the handler when all have ended.
    void Init(int fromStage, int toStage, engine::Delegate<> handler);
    /// A module that is initialised after this is started at once.
    void Start();
    void Stop();

    using IModuleContainer::Get;
    engine::Ref<IModule> Get(const std::type_info& moduleType) override;
    void Get(const std::type_info& moduleType, Handler handler) override;
    std::vector<engine::Ref<IModule>> Modules() const override;
    IServiceResolver& serviceResolver() const override { return *_serviceResolver; }
    ITaskFactory& taskFactory() const override { return *_taskFactory; }

private:
    enum class Status { Available, Initializing, Initialized, Failed };

    struct Entry {
        const std::type_info* type;
        engine::Ref<IModule> module;
        Status status = Status::Available;
        /// While it is initialising.
        TaskPtr initializer;

        const std::string& name() const { return engine::ShortTypeName(*type); }
        bool IsDue(int fromStage, int toStage) const;
    };

    Entry* Find(const std::type_info& moduleType);
    /// Both answer null, having set the module aside, when it has no initialiser.
    TaskPtr BeginForStage(Entry& entry);
    TaskPtr BeginOnDemand(Entry& entry);
    TaskPtr Begin(Entry& entry);
    TaskEnding HandleNow(Entry& entry);
    void Finish(Entry& entry, TaskEnding ending);
    void LogOutcomeOnDemand(const Entry& entry) const;
    void StartIfLate(const Entry& entry) const;

    engine::Ref<ITaskFactory> _taskFactory;
    engine::Ref<IServiceResolver> _serviceResolver;
    /// Filled once, so references to its entries stay good.
    std::vector<Entry> _entries;
    std::vector<const Entry*> _modules;
    bool _started = false;
    bool _stopped = false;
};

}  // namespace glitzway::core
