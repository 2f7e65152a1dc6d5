#pragma once

#include <string>

#include "engine/events/signal.h"

namespace glitzway::core {

/// Each context has its own. The main context's runs the start-up commands.
struct StartSignal : engine::Signal<> {};
/// The injected services are ready.
struct InitDoneSignal : engine::Signal<> {};
/// Each context has its own, sent when its root object is destroyed.
struct OnDestroySignal : engine::Signal<> {};

/// Both carry the scene's name.
struct StartSceneSignal : engine::Signal<std::string> {};
struct FirstSceneLoadedSignal : engine::Signal<std::string> {};

struct OnApplicationPauseSignal : engine::Signal<bool> {};
struct GamePausedSignal : engine::Signal<> {};
/// Carries the seconds spent paused.
struct GameResumedSignal : engine::Signal<float> {};
struct GameQuitSignal : engine::Signal<> {};
struct FocusLostSignal : engine::Signal<> {};
struct FocusGainedSignal : engine::Signal<> {};

}  // namespace glitzway::core
