#pragma once

#include <string>

#include "core/lifecycle/game_state_model.h"
#include "core/lifecycle/lifecycle_signals.h"
#include "engine/injection/view.h"

namespace glitzway::core {

/// The kernel module that holds the two contexts. Both are empty until it has been started.
class IWiringRoot {
public:
    virtual ~IWiringRoot() = default;

    virtual engine::Ref<engine::Context> mainContext() const = 0;
    virtual engine::Ref<engine::Context> gameContext() const = 0;
};

/// The base of a scene component that draws on the game context, which it finds through the kernel wherever it sits.
/// It hears `OnRegister` once, when it has woken and been injected, and `OnUnRegister` when it is destroyed.
///
/// A subclass that overrides `Inject`, `Awake`, `Start` or `OnDestroy` calls the base's.
class GameView : public engine::View {
public:
    enum class ViewType { GameView, MainView };

    void Inject(engine::Injector& inject) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    /// The name of the class, for its log lines. Empty until `OnRegister`.
    const std::string& Tag() const { return _tag; }

protected:
    virtual void RegisterView() { RegisterWithContextType(viewType()); }
    virtual void RegisterWithContextType(ViewType viewType);
    /// Calls `AddListeners` and sets the tag.
    virtual void OnRegister();
    /// Leaves the context and calls `RemoveListeners`.
    virtual void OnUnRegister();
    virtual void AddListeners() {}
    virtual void RemoveListeners() {}
    virtual void SetTag() { _tag = typeName(); }

    virtual ViewType viewType() const { return ViewType::GameView; }
    engine::Ref<engine::Context> ExpectedContext() const override;

    engine::Injected<StartSignal> startSignal;
    engine::Injected<StartSceneSignal> sceneStartSignal;
    engine::Injected<GameStateModel> gameStateModel;
    engine::Injected<engine::Logger> logger;
    std::string _tag;

private:
    void FireRegisterOnce();

    bool _isRegisterFired = false;
};

/// A view of the main context.
class MainView : public GameView {
protected:
    ViewType viewType() const override { return ViewType::MainView; }
};

}  // namespace glitzway::core
