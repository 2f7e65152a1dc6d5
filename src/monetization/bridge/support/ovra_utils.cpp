#include "monetization/bridge/support/ovra_utils.h"

#include <fmt/ranges.h>
#include <nlohmann/json.hpp>

#include "engine/base/statics.h"
#include "engine/base/time.h"
#include "engine/java/java.h"
#include "monetization/bridge/support/build_information.h"

namespace glitzway::monetization::OvraUtils {
namespace {

using namespace engine;

struct PackageData {
    JavaText version;
    JavaText identifier;
};

JavaText ReadPackageField(std::string_view field) {
    const JavaObject activity = CurrentActivity();
    if (!activity) return std::nullopt;
    try {
        const auto context = activity.Call<JavaObject>("getApplicationContext");
        const auto name = context.Call<std::string>("getPackageName");
        const auto packages = context.Call<JavaObject>("getPackageManager");
        return packages.Call<JavaObject>("getPackageInfo", name, 0).Get<JavaText>(field);
    } catch (const JavaError& error) {
        LogException(error);
        return std::nullopt;
    }
}

std::string PackageField(JavaText& cached, std::string_view field, std::string_view label,
                         std::string OvraSerializedData::*fallback) {
    if (cached) return *cached;
    cached = ReadPackageField(field);
    LogInfo("Engine native bundle {}{}", label, cached ? ": " + *cached : " NULL");
    if (cached) return *cached;
    const auto build = OvraSerializedData::Instance();
    return build ? (*build).*fallback : "";
}

void MaskSecrets(Json& json) {
    if (!json.is_structured()) return;
    for (auto& [key, value] : json.items()) {
        const std::string name = ToLower(key);
        if (Contains(name, "receipt") || Contains(name, "signature")) value = "***";
        MaskSecrets(value);
    }
}

}  // namespace

JavaObject CurrentActivity() {
    const JavaObject player = Java::Class(Java::kPlayerClass);
    return player ? player.Get<JavaObject>("currentActivity") : JavaObject();
}

std::string bundleVersion() {
    return PackageField(Static<PackageData>().version, "versionName", "version", &OvraSerializedData::bundleVersion);
}

std::string BundleIdentifier() {
    return PackageField(Static<PackageData>().identifier, "packageName", "identifier",
                        &OvraSerializedData::bundleIdentifier);
}

Json ParseObject(std::string_view text) {
    try {
        Json json = ParseJson(text);
        if (json.is_object()) return json;
    } catch (const JsonError&) {
        // The callers say what it was that could not be read.
    }
    return nullptr;
}

Json DeserializedJsonMessage(std::string_view message) {
    Json json = ParseObject(message);
    if (json.is_null()) LogError("Didn't manage to convert from json string {}", message);
    return json;
}

std::optional<std::string> TextAt(const Json& object, std::string_view key) {
    const auto member = object.find(key);
    if (member == object.end() || !member->is_string()) return std::nullopt;
    return member->get<std::string>();
}

JavaObject CreateJavaHashMapFromDictionary(const TextMap& map) {
    const JavaObject hashMap = Java::New("java.util.HashMap");
    for (const auto& [key, value] : map) hashMap.Call("put", key, value);
    return hashMap;
}

JavaObject CreateJavaJSONObjectFromDictionary(const Json& map) {
    return map.is_null() ? JavaObject() : Java::New("org.json.JSONObject", JsonText(map));
}

std::string BuildJsonStringFromDict(const TextMap& map) {
    std::vector<std::string> entries;
    for (const auto& [key, value] : map) entries.push_back(JsonText(key) + " : " + JsonText(value));
    return fmt::format("{{{}}}", fmt::join(entries, ","));
}

std::string LoggableJson(Json json) {
    MaskSecrets(json);
    return JsonText(json);
}

ConsentType StringToConsentType(const std::optional<std::string>& text) {
    return ParseEnum<ConsentType>(text.value_or(""), true).value_or(ConsentType::UNKNOWN);
}

void NativeLog(std::string_view line) {
    LogInfo("{}:{}", GroupedText(Time::realtimeSinceStartup(), 1), line);
}

void LogException(const std::exception& error) {
    Console().Write(LogLevel::Exception, error.what());
}

}  // namespace glitzway::monetization::OvraUtils
