#pragma once

#include "core/tasks/task.h"
#include "engine/routines/coroutine.h"
#include "engine/scene/behaviour.h"

namespace glitzway::core {

class IServiceResolver;
class ITaskFactory;

/// A provider of one of the kernel's services. A service is an interface that derives from this one, virtually; a
/// provider is an `engine::Object` as well.
class IService {
public:
    virtual ~IService() = default;

    /// The provider counts as initialised only if this task ends with `Done`.
    virtual TaskPtr GetInitializer(IServiceResolver& resolver) = 0;
};

/// The base of a provider that is a component of the kernel's object.
class MonoService : public engine::Behaviour, public virtual IService {
public:
    TaskPtr GetInitializer(IServiceResolver& resolver) override;

protected:
    virtual engine::Coroutine InitService(IServiceResolver& resolver);

    engine::Ref<ITaskFactory> _taskFactory;
};

/// The base of a provider that has nothing to initialise.
class NullService : public engine::Object, public virtual IService {
public:
    TaskPtr GetInitializer(IServiceResolver& resolver) override;
};

}  // namespace glitzway::core
