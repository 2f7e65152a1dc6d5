#pragma once

#include <memory>

#include "app/contexts/game_root.h"
#include "core/modules/module.h"
#include "core/views/game_view.h"

namespace glitzway::app {

/// The kernel module that creates both contexts when it is started, and sets the start-up commands going at the end of
/// that frame.
class WiringRoot : public core::TaskFactory,
                   public core::IModule,
                   public core::IWiringRoot,
                   public engine::ContextView {
public:
    /// The kernel's.
    static engine::Ref<WiringRoot> Find();

    core::TaskPtr GetInitializer(core::IModuleContainer& container) override;
    void StartModule() override;
    int Stage() const override { return 1; }
    void OnDestroy() override;

    /// Turns the kernel's pause, resume and focus events into signals. Start-up leaves this alone, since the scene
    /// manager's events already send `GamePausedSignal`.
    void HookupApplicationEvents();

    engine::Ref<GameRoot> gameRoot() const { return _gameRoot; }
    engine::Ref<engine::Context> context() const override { return mainContext(); }
    engine::Ref<engine::Context> mainContext() const override { return _mainContext.get(); }
    engine::Ref<engine::Context> gameContext() const override { return _gameRoot ? _gameRoot->context() : nullptr; }

private:
    engine::Coroutine StartAtEndOfFrame();

    template <class Signal, class... Args>
    void Dispatch(Args... arguments) {
        _mainContext->injectionBinder().GetInstance<Signal>()->Dispatch(arguments...);
    }

    std::unique_ptr<MainContext> _mainContext;
    engine::Ref<GameRoot> _gameRoot;
};

}  // namespace glitzway::app
