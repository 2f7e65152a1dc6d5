#pragma once

#include <string>
#include <string_view>

/// The engine's preference store without its failures: one is logged, and the write is dropped.
namespace glitzway::util::ZefoPlayerPrefs {

void DeleteAll();
void DeleteKey(std::string_view key);
bool HasKey(std::string_view key);
void Save();

void SetValue(std::string_view key, int value);
void SetValue(std::string_view key, float value);
void SetValue(std::string_view key, std::string_view value);
/// Stored as 1 or 0.
void SetValue(std::string_view key, bool value);

int GetValue(std::string_view key, int defaultv);
float GetValue(std::string_view key, float defaultv);
std::string GetValue(std::string_view key, std::string_view defaultv);
/// Only a stored 1 is true.
bool GetValue(std::string_view key, bool defaultv);

// Without these two, a text literal would pick the bool overloads.
void SetValue(std::string_view key, const char* value);
std::string GetValue(std::string_view key, const char* defaultv);

}  // namespace glitzway::util::ZefoPlayerPrefs
