#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace glitzway::engine {

struct PreferencesError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Small values by key, kept in one file of the data folder that only its owner can read. Changes reach the file at
/// `Save`, and when the application pauses or quits; it always holds either the old values or the new ones. A value
/// of the wrong type costs only its key; a file that is no object, or too large to be preferences, is moved aside
/// unread, and the store starts empty. In a folder that another game holds (`SaveLock`) it reads and never writes, and
/// it writes nothing while the data folder's path leads elsewhere than to the folder the game took.
namespace Preferences {

/// A key holds one value of one type. Asked for as another type, it gives the fallback.
int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});

/// These throw `PreferencesError` for what the file cannot hold: a float that is not finite, or bytes that are not
/// UTF-8.
void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);

bool HasKey(std::string_view key);
void DeleteKey(std::string_view key);
void DeleteAll();

/// Whether the file now holds every change. A save that fails is logged and reported to `SaveHealth`, never thrown,
/// and its changes are kept for the next try.
bool Save();

std::filesystem::path file();

}  // namespace Preferences
}  // namespace glitzway::engine
