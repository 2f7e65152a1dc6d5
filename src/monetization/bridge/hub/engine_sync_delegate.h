#pragma once

#include "engine/java/java_object.h"

/// How the native SDK calls the hub's handlers directly, and waits for their answers.
namespace glitzway::monetization::EngineSyncDelegate {

/// The Java proxy whose two methods are the functions below.
engine::JavaObject Create();

void sendSyncMessage(const engine::JavaText& methodName, const engine::JavaText& message);
/// Null, with a log line, when there is no such handler, or it fails or has no answer.
engine::JavaText sendSyncMessageWithReturn(const engine::JavaText& methodName, const engine::JavaText& message);

}  // namespace glitzway::monetization::EngineSyncDelegate
