#pragma once

#include "engine/scene/behaviour.h"

namespace glitzway::core {

/// Hosts the routines of injected objects, for as long as the application lives.
class IRoutineRunner {
public:
    virtual ~IRoutineRunner() = default;

    virtual engine::CoroutineHandle StartCoroutine(engine::Coroutine routine) = 0;
    virtual void StopCoroutine(const engine::CoroutineHandle& routine) = 0;
};

class RoutineRunnerBehaviour : public engine::Behaviour {};

/// Runs them on the object that holds the main context.
class RoutineRunner : public engine::Injectable, public IRoutineRunner {
public:
    void PostConstruct() override;

    engine::CoroutineHandle StartCoroutine(engine::Coroutine routine) override;
    void StopCoroutine(const engine::CoroutineHandle& routine) override;

private:
    engine::Ref<RoutineRunnerBehaviour> _host;
};

}  // namespace glitzway::core
