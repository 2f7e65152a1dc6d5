#pragma once

#include "engine/base/statics.h"
#include "engine/scene/behaviour.h"

namespace glitzway::monetization {

/// The base of a component `T` of which there is one, on an object that is named after it and survives scene loads.
template <class T>
class OvraSingleton : public engine::Behaviour {
public:
    /// Made on first use. Once it has been destroyed the application is quitting, and the answer is empty.
    static engine::Ref<T> Instance() {
        State& state = engine::Static<State>();
        if (state.applicationIsQuitting) return nullptr;
        if (!state.instance) engine::GameObject::Create(engine::ShortTypeName(typeid(T)))->template AddComponent<T>();
        return state.instance;
    }

    void Awake() override {
        State& state = engine::Static<State>();
        if (state.instance) return engine::DestroyImmediate(engine::Ref(gameObject()));
        gameObject().SetPersistent(true);
        state.instance = static_cast<T&>(*this);
    }

    void OnDestroy() override {
        State& state = engine::Static<State>();
        if (state.instance.lifetime() == lifetime()) state.applicationIsQuitting = true;
    }

private:
    struct State {
        engine::Ref<T> instance;
        bool applicationIsQuitting = false;
    };
};

}  // namespace glitzway::monetization
