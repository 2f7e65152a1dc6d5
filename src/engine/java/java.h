#pragma once

#include <string>
#include <string_view>

#include "engine/events/event.h"
#include "engine/java/java_object.h"

/// The bridge to the Java side of an Android app. That side is empty until the host mounts a library on it. Java
/// calls back with `PostMessage`, or at once through a proxy that the game has handed it.
namespace glitzway::engine::Java {

/// The class of the engine's own player. Its static field "currentActivity" is the app's activity.
inline constexpr std::string_view kPlayerClass = "org.glitzway.engine.Player";
/// The method of a class that `New` calls.
inline constexpr const char* kConstructor = "<init>";

/// The object that holds a class's static members; null when there is no such class.
JavaObject Class(std::string_view name);

/// Null when there is no such class.
template <class... Args>
JavaObject New(std::string_view className, const Args&... arguments) {
    const JavaObject type = Class(className);
    return type ? type.Call<JavaObject>(kConstructor, arguments...) : JavaObject();
}

/// For a library: makes an empty class, in place of any of that name, and takes one away.
JavaObject DefineClass(std::string_view name);
void RemoveClass(std::string_view name);

/// Fires ahead of every call, with its receiver, method and arguments.
Event<const JavaObject&, std::string_view, JavaArguments>& calls();

}  // namespace glitzway::engine::Java
