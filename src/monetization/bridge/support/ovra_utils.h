#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/java/java_object.h"
#include "engine/types/enum_names.h"
#include "engine/types/json_text.h"
#include "monetization/bridge/services/analytics.h"
#include "monetization/bridge/services/privacy.h"

/// What the bridge's services share: the app's identity, and conversions of texts and dictionaries.
namespace glitzway::monetization::OvraUtils {

/// Null where there is no Java.
engine::JavaObject CurrentActivity();
/// From Android's package manager, or else from the build information.
std::string bundleVersion();
std::string BundleIdentifier();

/// Null for a text that is not a JSON object.
engine::Json ParseObject(std::string_view text);
/// The same for a callback's text, with an error in the log.
engine::Json DeserializedJsonMessage(std::string_view message);
/// An object's member, if it has it and it is a text.
std::optional<std::string> TextAt(const engine::Json& object, std::string_view key);

engine::JavaObject CreateJavaHashMapFromDictionary(const TextMap& map);
/// Null for null.
engine::JavaObject CreateJavaJSONObjectFromDictionary(const engine::Json& map);
/// {"a" : "1","b" : "2"}
std::string BuildJsonStringFromDict(const TextMap& map);
/// JSON text that is fit for a log: receipts and their signatures are masked, at any depth.
std::string LoggableJson(engine::Json json);

ConsentType StringToConsentType(const std::optional<std::string>& text);

/// The first value whose name holds the text or is held by it, in any case.
template <engine::NamedEnum Enum>
Enum GetEnumFromString(std::string_view text) {
    const std::string wanted = engine::ToLower(text);
    for (Enum value : engine::EnumValues<Enum>()) {
        const std::string name = engine::ToLower(engine::EnumName(value));
        if (engine::Contains(name, wanted) || engine::Contains(wanted, name)) return value;
    }
    engine::LogError("Didn't match enum {} value of {}", engine::ShortTypeName(typeid(Enum)), text);
    return Enum();
}

/// Logs the line behind the seconds since start-up.
void NativeLog(std::string_view line);
/// For a failure that the bridge has dealt with.
void LogException(const std::exception& error);

}  // namespace glitzway::monetization::OvraUtils
