/*
 * Forwards typed preference reads and writes to the engine's store. The int, float and string_view
 * setters run inside LoggingFailure, and the bool and const char* setters convert their argument
 * and go through those. The other functions call the store outside that handler.
 */
#include "util/preferences/zefo_player_prefs.h"

#include "engine/base/log.h"
#include "engine/storage/preferences.h"

namespace glitzway::util::ZefoPlayerPrefs {
namespace {

namespace Store = engine::Preferences;

template <class Write>
void LoggingFailure(Write write) {
    // Only PreferencesError is caught; any other exception still leaves the setter. The caller
    // gets no sign that a write was dropped.
    try {
        write();
    } catch (const engine::PreferencesError& error) {
        engine::LogInfo("{}", error.what());
    }
}

}  // namespace

void DeleteAll() {
    Store::DeleteAll();
}

void DeleteKey(std::string_view key) {
    Store::DeleteKey(key);
}

bool HasKey(std::string_view key) {
    return Store::HasKey(key);
}

void Save() {
    Store::Save();
}

void SetValue(std::string_view key, int value) {
    LoggingFailure([&] { Store::SetInt(key, value); });
}

void SetValue(std::string_view key, float value) {
    LoggingFailure([&] { Store::SetFloat(key, value); });
}

void SetValue(std::string_view key, std::string_view value) {
    LoggingFailure([&] { Store::SetString(key, value); });
}

void SetValue(std::string_view key, bool value) {
    // The conversion to int picks the int overload; passing the bool on unchanged would call this
    // same function without end.
    SetValue(key, int{value});
}

void SetValue(std::string_view key, const char* value) {
    SetValue(key, std::string_view(value));
}

int GetValue(std::string_view key, int defaultv) {
    return Store::GetInt(key, defaultv);
}

float GetValue(std::string_view key, float defaultv) {
    return Store::GetFloat(key, defaultv);
}

std::string GetValue(std::string_view key, std::string_view defaultv) {
    return Store::GetString(key, defaultv);
}

bool GetValue(std::string_view key, bool defaultv) {
    // A default of true travels as 1 and so passes the test, while a stored 2 reads as false.
    return GetValue(key, int{defaultv}) == 1;
}

std::string GetValue(std::string_view key, const char* defaultv) {
    return GetValue(key, std::string_view(defaultv));
}

}  // namespace glitzway::util::ZefoPlayerPrefs
