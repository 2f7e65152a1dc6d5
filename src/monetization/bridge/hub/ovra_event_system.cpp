/*
 * Receives what the native SDK sends and brings it to the handlers in HubHandlers. A message goes
 * first to callbacks registered for its name, which run at once; without them it is sent to the
 * hub's scene object, where a mailbox for that name takes it. Calls that need an answer skip both
 * and run the handler directly. The registered callbacks are kept outside the hub, so they work
 * without an instance.
 */
#include "monetization/bridge/hub/ovra_event_system.h"

#include "engine/audio/audio_clip.h"
#include "engine/base/application.h"
#include "engine/java/java.h"
#include "engine/scene/messages.h"
#include "monetization/bridge/hub/hub_handlers.h"
#include "monetization/bridge/support/ovra_utils.h"

namespace glitzway::monetization {
namespace {

using namespace engine;

constexpr std::string_view kEngineUtilsClass = "com.norvik.ovrabase.engine.EngineUtils";

struct NativeCallbacks {
    // References into a std::map stay valid when other names are added, so a callback may register
    // for another message while it runs.
    std::map<std::string, Event<std::string>> byMessage;
};

}  // namespace

// Makes a mailbox for every name in the table, so a new handler needs no change here.
OvraEventSystem::OvraEventSystem() {
    for (const auto& [name, handler] : HubHandlers::All()) _mailboxes.push_back({*this, name});
}

void OvraEventSystem::Describe(Fields& fields) {
    fields.Handler("OnResumeEvent", this, &OvraEventSystem::OnResumeEvent);
    // Hands out the address of each mailbox, so the list must be complete by now and its elements
    // must not move later.
    for (Mailbox& mailbox : _mailboxes) fields.Handler(mailbox.name, &mailbox, &Mailbox::Deliver);
}

bool OvraEventSystem::HasDirectHandler(std::string_view name) {
    const auto found = HubHandlers::All().find(name);
    return found != HubHandlers::All().end() && !found->second.byMessageOnly;
}

// Runs byMessageOnly handlers as well; direct callers have to ask HasDirectHandler() first. An
// unknown name gives nothing.
OvraEventSystem::Text OvraEventSystem::Receive(std::string_view name, const std::string& message) {
    const auto found = HubHandlers::All().find(name);
    return found == HubHandlers::All().end() ? std::nullopt : found->second.run(*this, message);
}

void OvraEventSystem::OnResumeEvent(AppLifeCycleResumeState state) {
    LogInfo("OVRAEventSystem: OnResumeEvent - {}", state);
    if (!onResumeEvent.empty()) StartCoroutine(RaiseResumeAtEndOfFrame(state));
}

// The state is taken by value, so the coroutine has its own copy after the wait.
Coroutine OvraEventSystem::RaiseResumeAtEndOfFrame(AppLifeCycleResumeState state) {
    co_yield EndOfFrame{};
    onResumeEvent(state);
}

// Keeps the last clip: playing A, A, B loads A once and then B. If loading fails, the error is
// logged, no event is raised, and the former clip stays with its path.
void OvraEventSystem::PlaySound(const std::string& path) {
    if (!_appShelfAudioClip || path != _appShelfAudioClipSourcePath) {
        try {
            _appShelfAudioClip = std::make_shared<AudioClip>(path);
        } catch (const std::exception& error) {
            return OvraUtils::LogException(error);
        }
        // Set after the load has succeeded, so that the path always belongs to the clip that is
        // held.
        _appShelfAudioClipSourcePath = path;
    }
    onPlaySoundEvent(_appShelfAudioClip);
}

void OvraEventSystem::RegisterNativeCallbacksAfterOvraInitialization() {
    if (const JavaObject utils = Java::Class(kEngineUtilsClass)) {
        utils.Call("registerOvraEventSystemSceneObjectListener", kObjectName);
    } else if (Application::platform() == Platform::Android) {
        LogError("Didn't find {} class !!", kEngineUtilsClass);
    }
    // These cannot wait for the next frame: by then the game may have been suspended.
    for (const char* name : {"applicationWillResignActive", "applicationDidEnterBackground", "OnRewardedAdWillShow"}) {
        // The hub is looked up when the message comes, since it may be gone by then. With these
        // callbacks in place, the three messages no longer go through the scene object.
        RegisterNativeCallback(name, [name](const std::string&) {
            if (auto hub = Instance()) hub->Receive(name);
        });
    }
}

void OvraEventSystem::RegisterNativeCallback(const std::string& message, const NativeCallback& callback) {
    Event<std::string>& callbacks = Static<NativeCallbacks>().byMessage[message];
    // A callback that is already registered is not added twice, so it runs once for each message.
    if (!callbacks.Contains(callback)) callbacks += callback;
}

void OvraEventSystem::UnregisterNativeCallback(const std::string& message, const NativeCallback& callback) {
    // The lookup may leave an empty entry behind, which the dispatch below treats like none.
    Static<NativeCallbacks>().byMessage[message] -= callback;
}

void OvraEventSystem::OvraEventCallbackFromNative(const Text& message, const Text& param) {
    const std::string text = param.value_or("");
    if (!message) return LogError("P/Invoke OvraEventCallbackFromNative( NULL ,{})", text);
    LogInfo("P/Invoke OvraEventCallbackFromNative({},{})", *message, text);

    if (const Event<std::string>& callbacks = Static<NativeCallbacks>().byMessage[*message]; !callbacks.empty()) {
        callbacks(text);
    } else if (auto hub = Instance()) {
        SendMessage(hub->gameObject(), *message, text);
    }
}

OvraEventSystem::Text OvraEventSystem::OvraEventCallbackFromNativeWithReturn(const std::string& methodName,
                                                                             const Text& message) {
    auto log = [&](std::string_view rest) -> Text {
        LogInfo("OvraEventCallbackFromNativeWithReturn:: {}{}", methodName, rest);
        return std::nullopt;
    };
    log(fmt::format(", {}. Instance = {}", message.value_or(""), Instance() ? kObjectName : ""));
    if (!message) return std::nullopt;
    if (!HasDirectHandler(methodName)) return log(" - not found.");
    // An exception from the handler is logged and becomes an empty answer, so it does not reach
    // the native caller.
    try {
        const Text answer = Instance()->Receive(methodName, *message);
        return answer ? answer : log(" - return object is null or not string.");
    } catch (const std::exception& error) {
        OvraUtils::LogException(error);
        return std::nullopt;
    }
}

}  // namespace glitzway::monetization
