#pragma once

#include "engine/injection/injector.h"
#include "engine/scene/behaviour.h"

namespace glitzway::engine {

class Context;

/// A behaviour with injected dependencies. They are filled as soon as it is loaded, even on an inactive object, so a
/// hidden screen can be called. It registers, and hears `PostConstruct`, when it wakes: with the context of the nearest
/// `ContextView` above it, or else at its start with the root context. Having no context at all is not an error.
///
/// A subclass that overrides one of these callbacks calls the base's.
class View : public Behaviour {
public:
    void OnLoaded() override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    bool registeredWithContext() const { return static_cast<bool>(_registeredWith); }
    /// The context that it is registered with.
    Ref<Context> context() const { return _registeredWith; }

protected:
    /// The context that this view is going to register with, if that exists yet.
    virtual Ref<Context> ExpectedContext() const;

private:
    friend class Context;

    Ref<Context> ContextAbove() const;
    void FillFrom(Context& context);

    Ref<Context> _filledFrom;
    Ref<Context> _registeredWith;
};

}  // namespace glitzway::engine
