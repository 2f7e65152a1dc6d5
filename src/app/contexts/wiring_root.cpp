/*
 * Starts the game's wiring as a kernel module: with a database present it makes the main context,
 * then the game root with its context, and sends the start signal at the end of the frame. Kernel
 * events, once hooked up, go out as signals through the main context's binder.
 */
#include "app/contexts/wiring_root.h"

#include "app/startup/start_failure.h"
#include "core/kernel/game_application.h"
#include "data/database/game_db_initializer.h"
#include "engine/base/statics.h"
#include "util/logging/core_logger.h"

namespace glitzway::app {

engine::Ref<WiringRoot> WiringRoot::Find() {
    engine::Ref<core::GameApplication> kernel = core::GameApplication::Existing();
    return kernel ? kernel->moduleContainer().Get<WiringRoot>() : nullptr;
}

core::TaskPtr WiringRoot::GetInitializer(core::IModuleContainer& /*container*/) {
    return FromEnumerableAction(core::EnumerableAction::NullAction);
}

void WiringRoot::StartModule() {
    util::CoreLogger::LogDebug("WiringRoot", "StartModule");
    // Every model stands on the database: without one, the game has nothing to play from and nowhere to save.
    if (!core::GameApplication::Instance()->moduleContainer().Get<data::GameDbInitializer>()) {
        return FailStart(engine::Static<engine::SaveHealth>().fault());
    }
    _mainContext = std::make_unique<MainContext>(*this);
    _gameRoot = engine::GameObject::Create("GameRoot")->AddComponent<GameRoot>();
    _gameRoot->Init(gameObject());
    StartCoroutine(StartAtEndOfFrame());
}

engine::Coroutine WiringRoot::StartAtEndOfFrame() {
    // By the end of the frame `StartModule` has returned, so the start signal finds both contexts
    // made.
    co_yield engine::EndOfFrame{};
    _mainContext->SendStartSignal();
}

// The handlers read `_mainContext` when an event fires, so `StartModule` must have made it by
// then.
void WiringRoot::HookupApplicationEvents() {
    core::IApplicationEvents& events = core::GameApplication::Instance()->applicationEvents();
    events.Paused += {this, [this] { Dispatch<core::GamePausedSignal>(); }};
    events.Resumed += {this, [this](float seconds) { Dispatch<core::GameResumedSignal>(seconds); }};
    events.LostFocus += {this, [this] { Dispatch<core::FocusLostSignal>(); }};
    events.GainedFocus += {this, [this] { Dispatch<core::FocusGainedSignal>(); }};
}

void WiringRoot::OnDestroy() {
    // Null when `StartModule` ended early for want of a database.
    if (_mainContext) _mainContext->SendOnDestroySignal();
}

}  // namespace glitzway::app
