/*
 * Keeps the preferences in memory in a single `PreferenceStore`, which loads the JSON file as it
 * is made and serves every `Preferences` function. Setters and deletions change only the map and
 * mark it as changed; `Save` writes the whole map, when called or when the application pauses or
 * quits. `SaveLock` decides whether and where it may write, and `SaveHealth` hears how each
 * attempted write ended. A file that can't be read is moved aside before anything is written in
 * its place.
 */
#include "engine/storage/preferences.h"

#include <cmath>
#include <map>
#include <optional>
#include <system_error>
#include <variant>

#include <nlohmann/json.hpp>

#include "engine/base/application.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/base/statics.h"
#include "engine/storage/save_health.h"
#include "engine/storage/save_lock.h"
#include "engine/types/json_text.h"

namespace glitzway::engine {
namespace {

constexpr std::string_view kFileName = "preferences.json";
constexpr std::string_view kSetAsideSuffix = ".corrupt";
/// Flags, counters and short texts: a file larger than this is no preferences, and is not worth reading.
constexpr std::uintmax_t kLargestFile = 1 << 20;

using Value = std::variant<int, float, std::string>;
using Values = std::map<std::string, Value, std::less<>>;

std::optional<Value> ValueOf(const Json& value) {
    if (value.is_string()) return value.get<std::string>();
    // Comparing the number with its `int` form shows whether it fitted: 3000000000 would become
    // -1294967296, differs, and is refused.
    if (value.is_number_integer() && value == value.get<int>()) return value.get<int>();
    // Checked as a `float`, because 1e300 is finite as the file's double but not as the `float`
    // that would be kept.
    if (value.is_number_float() && std::isfinite(value.get<float>())) return value.get<float>();
    return std::nullopt;
}

/// None when the text is no object, or nested deeper than any JSON the game reads (a tree that deep would take the
/// stack with it when it is printed or freed). A value that no preference can hold loses its key alone.
std::optional<Values> Parse(std::string_view text) {
    Json json;
    try {
        json = ParseJson(text);
    } catch (const JsonError& error) {
        LogError("The preferences are no JSON the game can read: {}", error.what());
        return std::nullopt;
    }
    if (!json.is_object()) return std::nullopt;
    Values values;
    for (const auto& [key, value] : json.items()) {
        if (std::optional<Value> kept = ValueOf(value)) {
            values[key] = std::move(*kept);
        } else {
            LogError("The preference {} holds {}, which no preference can be, and is forgotten", key,
                     value.dump(-1, ' ', false, Json::error_handler_t::replace).substr(0, 80));
        }
    }
    return values;
}

std::string Print(const Values& values) {
    Json json = Json::object();
    // The type held decides how a value is printed: the int 3 becomes 3 and the float 3 becomes
    // 3.0, so that loading gives back the same type.
    for (const auto& entry : values) std::visit([&](const auto& value) { json[entry.first] = value; }, entry.second);
    try {
        // `dump` is strict by default and throws for bytes that are not UTF-8, in a key as well as
        // in a text.
        return json.dump(2) + "\n";
    } catch (const Json::type_error&) {
        throw PreferencesError("A preference must be UTF-8 text");
    }
}

class PreferenceStore : public Object {
public:
    PreferenceStore() {
        Load();
        Application::events().pauseChanged += {this, &PreferenceStore::OnPauseChanged};
        Application::events().quitting += {this, &PreferenceStore::SaveOrLog};
    }

    bool Has(std::string_view key) const { return _values.contains(key); }

    template <class T>
    T Get(std::string_view key, T fallback) const {
        const auto found = _values.find(key);
        const T* value = found == _values.end() ? nullptr : std::get_if<T>(&found->second);
        return value ? *value : fallback;
    }

    void Set(std::string_view key, Value value) {
        const auto found = _values.find(key);
        // Setting an equal value causes no write. The type counts too: the float 1 in place of the
        // int 1 is a change.
        if (found != _values.end() && found->second == value) return;
        // One value that could not be printed would make every later save fail.
        Print({{std::string(key), value}});
        // Reached only once the trial print has passed, so a refused value leaves the store as it
        // was.
        _values.insert_or_assign(std::string(key), std::move(value));
        _changed = true;
    }

    // `|=` keeps an earlier unsaved change marked when the key is not there.
    void Delete(std::string_view key) { _changed |= _values.erase(std::string(key)) > 0; }

    void Clear() {
        _changed |= !_values.empty();
        _values.clear();
    }

    bool Save() {
        // With nothing to write this succeeds, even in a folder that another game holds.
        if (!_changed) return true;
        if (!Static<SaveLock>().mayWrite()) return false;
        // A data folder moved or swapped under the game is another's, or none: the values go to the folder that the
        // game took, wherever it now lies.
        const SaveLock& lock = Static<SaveLock>();
        // `LeadsToFolder` is true when no folder is held, so `heldFolderName` is asked only when
        // there is one. With descriptor 7 the file becomes /proc/self/fd/7/preferences.json.
        const std::filesystem::path file =
            lock.LeadsToFolder(_file.parent_path()) ? _file : lock.heldFolderName() / _file.filename();
        try {
            // Tried again here when `Load` could not move the file. If the move throws, the write
            // is skipped, so the unreadable file is not replaced.
            if (_fileIsCorrupt) SetFileAside();
            WriteFileAtomically(file, Print(_values));
        } catch (const std::system_error& error) {
            LogError("Cannot save the preferences: {}", error.what());
            Static<SaveHealth>().Report(SaveStore::Preferences, SaveFaultOf(error.code()));
            return false;
        }
        // Cleared only after the write, so that a failed one is tried again by the next `Save`.
        _changed = false;
        Static<SaveHealth>().ReportWritten(SaveStore::Preferences);
        return true;
    }

private:
    void Load() {
        std::error_code unknown;
        // No file is the normal first start: the store is empty and nothing counts as corrupt.
        // Other errors show up in `file_size` below.
        if (std::filesystem::status(_file, unknown).type() == std::filesystem::file_type::not_found) return;
        const std::uintmax_t size = std::filesystem::file_size(_file, unknown);
        if (unknown || size > kLargestFile) {
            LogError("The preferences take {} bytes, more than preferences ever need", size);
        } else if (std::optional<Values> values = Parse(ReadFile(_file).value_or(""))) {
            _values = std::move(*values);
            return;
        }
        // Set for a file that is too large, of unknown size or not a readable object, and cleared
        // only once it has been moved aside.
        _fileIsCorrupt = true;
        // The lock has to be taken before the store is made: until a lock is refused or forgone
        // `mayWrite` is true, and a file in another game's folder could be moved.
        if (!Static<SaveLock>().mayWrite()) return;
        try {
            SetFileAside();
        } catch (const std::system_error& error) {
            LogError("The preferences can be neither read nor moved aside: {}", error.what());
        }
    }

    void SetFileAside() {
        const std::filesystem::path aside = UnusedPathBeside(_file, kSetAsideSuffix);
        std::filesystem::rename(_file, aside);
        // Follows the rename, which throws on failure and so leaves the flag set for the next try.
        _fileIsCorrupt = false;
        LogError("The preferences cannot be read. The file is kept as {}", aside.string());
    }

    void OnPauseChanged(bool paused) {
        if (paused) SaveOrLog();
    }

    void SaveOrLog() { Save(); }

    const std::filesystem::path _file = Preferences::file();
    Values _values;
    bool _changed = false;
    bool _fileIsCorrupt = false;
};

PreferenceStore& Store() {
    return Static<PreferenceStore>();
}

}  // namespace

int Preferences::GetInt(std::string_view key, int fallback) {
    return Store().Get(key, fallback);
}

float Preferences::GetFloat(std::string_view key, float fallback) {
    return Store().Get(key, fallback);
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
    // The fallback's type picks the alternative to look for, and the variant holds `std::string`,
    // not a view.
    return Store().Get(key, std::string(fallback));
}

void Preferences::SetInt(std::string_view key, int value) {
    Store().Set(key, value);
}

void Preferences::SetFloat(std::string_view key, float value) {
    // `dump` prints NaN and infinity as null without throwing, so the trial print in `Set` would
    // let them through and the key would be lost at the next load.
    if (!std::isfinite(value)) throw PreferencesError(fmt::format("The preference {} must be a finite number", key));
    Store().Set(key, value);
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    Store().Set(key, std::string(value));
}

bool Preferences::HasKey(std::string_view key) {
    return Store().Has(key);
}

void Preferences::DeleteKey(std::string_view key) {
    Store().Delete(key);
}

void Preferences::DeleteAll() {
    Store().Clear();
}

bool Preferences::Save() {
    return Store().Save();
}

std::filesystem::path Preferences::file() {
    return Application::dataFolder() / kFileName;
}

}  // namespace glitzway::engine
