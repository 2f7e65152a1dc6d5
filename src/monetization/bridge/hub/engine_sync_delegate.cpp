/*
 * Exposes two functions to Java as a proxy object, through which the native SDK runs a hub handler
 * by name within the call. Both accept just the names that HasDirectHandler() allows, so handlers
 * marked byMessageOnly are refused. One drops the handler's answer, the other returns it.
 */
#include "monetization/bridge/hub/engine_sync_delegate.h"

#include "monetization/bridge/hub/ovra_event_system.h"

namespace glitzway::monetization::EngineSyncDelegate {

using namespace engine;

JavaObject Create() {
    // The method names are texts that the Java side calls by, so they must match its class
    // exactly.
    return JavaObject("com.norvik.ovrabase.services.EngineSyncDelegate")
        .Define("sendSyncMessage", &sendSyncMessage)
        .Define("sendSyncMessageWithReturn", &sendSyncMessageWithReturn);
}

void sendSyncMessage(const JavaText& methodName, const JavaText& message) {
    LogInfo("EngineSyncDelegate::sendSyncMessage - {} - {}", methodName.value_or(""), message.value_or(""));
    const Ref<OvraEventSystem> hub = OvraEventSystem::Instance();
    if (hub && methodName && hub->HasDirectHandler(*methodName)) hub->Receive(*methodName, message.value_or(""));
}

JavaText sendSyncMessageWithReturn(const JavaText& methodName, const JavaText& message) {
    // Returns null as well as logging, so that a failure can be logged and answered in one
    // statement.
    auto log = [](std::string_view line) -> JavaText {
        LogInfo("EngineSyncDelegate::sendSyncMessageWithReturn - {}", line);
        return std::nullopt;
    };
    log(fmt::format("{} - {}", methodName.value_or(""), message.value_or("")));
    if (!methodName) return log("methodName is null.");
    if (!OvraEventSystem::HasDirectHandler(*methodName)) return log("method info is null.");
    try {
        const JavaText answer = OvraEventSystem::Instance()->Receive(*methodName, message.value_or(""));
        return answer ? answer : log("return object is not of type string or null.");
    } catch (const std::exception& error) {
        // The exception ends here as a null answer and does not travel on into the Java caller.
        return log(fmt::format("invocation failed. Exception - {}", error.what()));
    }
}

}  // namespace glitzway::monetization::EngineSyncDelegate
