/*
 * Connects a scene component to one of the two contexts held by a kernel module, and pairs each
 * registration with a later clean-up. `Awake` looks for the context and joins it, and `OnRegister`
 * follows once the view counts as registered. `OnDestroy` undoes this only if `OnRegister` was
 * reached.
 */
#include "core/views/game_view.h"

#include "core/kernel/game_application.h"
#include "engine/injection/context.h"

namespace glitzway::core {

using engine::Context;
using engine::Ref;

namespace {

Ref<Context> FindContext(GameView::ViewType viewType) {
    Ref<GameApplication> kernel = GameApplication::Existing();
    if (!kernel) return nullptr;
    // The first module that is a wiring root decides, even when the context it answers is still
    // empty.
    for (const Ref<IModule>& module : kernel->moduleContainer().Modules()) {
        if (Ref<IWiringRoot> root = module.As<IWiringRoot>()) {
            return viewType == GameView::ViewType::MainView ? root->mainContext() : root->gameContext();
        }
    }
    return nullptr;
}

}  // namespace

void GameView::Inject(engine::Injector& inject) {
    inject(startSignal, sceneStartSignal, gameStateModel, logger);
}

void GameView::Awake() {
    RegisterView();
    View::Awake();
    FireRegisterOnce();
}

void GameView::Start() {
    View::Start();
    // A second chance for a view that was not yet registered at the end of `Awake`.
    FireRegisterOnce();
}

void GameView::OnDestroy() {
    // Not `registeredWithContext`: when the application ends, the context may go first.
    if (_isRegisterFired) OnUnRegister();
    View::OnDestroy();
}

void GameView::RegisterWithContextType(ViewType viewType) {
    // Without a kernel the view stays unregistered, and no error is logged.
    if (registeredWithContext() || !GameApplication::Existing()) return;
    if (Ref<Context> context = FindContext(viewType)) {
        context->AddView(*this);
    } else if (viewType == ViewType::GameView) {
        engine::LogError("Error loading game context, Game Root (the bootstrap) is null");
    } else {
        engine::LogError("{} woke before there was a main context", typeName());
    }
}

void GameView::OnRegister() {
    AddListeners();
    SetTag();
}

void GameView::OnUnRegister() {
    // The context may be gone by now, but the listeners are removed either way.
    if (Ref<Context> registeredWith = context()) registeredWith->RemoveView(*this);
    RemoveListeners();
}

Ref<Context> GameView::ExpectedContext() const {
    return FindContext(viewType());
}

void GameView::FireRegisterOnce() {
    // The flag is touched only when the view is registered, so an early attempt does not use up
    // the one call. It is set before `OnRegister` runs, which keeps a nested call from repeating
    // it.
    if (registeredWithContext() && !std::exchange(_isRegisterFired, true)) OnRegister();
}

}  // namespace glitzway::core
