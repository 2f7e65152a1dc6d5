#pragma once

#include "core/tasks/task_factory.h"

namespace glitzway::core {

class IModuleContainer;
class IServiceResolver;

/// A component on or below the kernel's object that must be initialised before the application can run.
class IModule {
public:
    virtual ~IModule() = default;

    /// The module counts as initialised only if there is such a task and it ends with `Done`.
    virtual TaskPtr GetInitializer(IModuleContainer& container) = 0;
    /// Called once every stage has been initialised.
    virtual void StartModule() {}
    virtual void StopModule() {}
    virtual void Terminate() {}
    virtual void UpdateModule(float /*timeDelta*/) {}
    /// Negative stages come before the asset and scene managers, then stage 0, then all the higher ones together.
    virtual int Stage() const = 0;
};

/// A module whose initialisation is one routine, and whose stage is set in the kernel's template.
class Module : public TaskFactory, public IModule {
public:
    int loadingStage = 0;

    void Describe(engine::Fields& fields) override;
    TaskPtr GetInitializer(IModuleContainer& container) override;
    int Stage() const override { return loadingStage; }

protected:
    virtual engine::Coroutine ModuleInitializer() = 0;

    engine::Ref<IModuleContainer> _moduleContainer;
    engine::Ref<IServiceResolver> _serviceResolver;
};

}  // namespace glitzway::core
