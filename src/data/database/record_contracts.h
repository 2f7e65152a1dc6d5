#pragma once

#include <algorithm>
#include <concepts>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/types/fields.h"
#include "engine/types/json.h"

namespace glitzway::data {

/// A record is a plain value, stored as the JSON object of the fields that it describes. Copying one clones it.
template <class T>
concept Record = std::semiregular<T> && engine::Described<T> && requires(const T& record) {
    { record.ToLogString() } -> std::convertible_to<std::string>;
};

/// One row of a table "<x>_config". `IsBlob` tells whether the server sends the row as base64. A row has its `IsBlob`
/// and `GetId` from `ConfigRow` (table_rows.h).
template <class T>
concept IConfigData = Record<T> && requires(const T& record) {
    { T::GetTableName() } -> std::convertible_to<std::string_view>;
    { T::IsBlob() } -> std::same_as<bool>;
    { record.GetId() } -> std::convertible_to<std::string>;
};

/// The player's one record in a row of the table "state".
template <class T>
concept IStateData = Record<T> && requires {
    { T::GetStateName() } -> std::convertible_to<std::string_view>;
};

/// One row of a table "<x>_state". A row has its `GetId` from `RowWithId` (table_rows.h).
template <class T>
concept ISharedData = Record<T> && requires(const T& record) {
    { T::GetTableName() } -> std::convertible_to<std::string_view>;
    { record.GetId() } -> std::convertible_to<std::string>;
};

/// A record that can tell, once read, that a row is of no use to the game although every field in it could be read:
/// `CheckUsable` throws `engine::JsonError` with the reason. A field that it refuses alone costs only itself where
/// the player's rows are read (`ReadUsableFields`).
template <class T>
concept SelfCheckingRecord = requires(const T& record) {
    record.CheckUsable();
};

/// What else refuses a record that its row gives, by throwing `engine::JsonError`: the rest of the save, say.
template <class T>
using RecordCheck = std::function<void(const T&)>;

/// Reads a row as its record, and refuses it when the record, or `check`, says it is of no use. Throws
/// `engine::JsonError`.
template <class T>
T ReadRow(std::string_view text, const RecordCheck<T>& check = {}) {
    T record = engine::FromJsonText<T>(text);
    if constexpr (SelfCheckingRecord<T>) record.CheckUsable();
    if (check) check(record);
    return record;
}

/// What a row that its record refuses throws once the rest of its fields have been read without those refused.
struct PartlyUsableRow : engine::JsonError {
    using JsonError::JsonError;
};

/// The members of a row's JSON object that `readAlone` takes, each tried as a row of its own. A list refused whole is
/// tried an entry at a time, and keeps the entries taken.
struct UsableMembers {
    /// The row without the members and entries refused.
    std::string text;
    /// The names of the members taken and of those refused, in the row's order. A list's entry refused alone is
    /// named with its place, as "progress[1]".
    std::vector<std::string> kept, refused;
};
/// None when the text is no JSON object.
std::optional<UsableMembers> SeparateUsableMembers(std::string_view text,
                                                   const std::function<void(std::string_view)>& readAlone);

/// A row that `ReadRow` refuses, read without the fields that refuse it: each field is judged alone, the others at
/// their new-record values, so that a field which cannot be read, or holds what no action makes, costs only itself,
/// and so does each entry of a list.
/// `refused` gets their names. None when the row is no JSON object, when no field alone is refused, when none is
/// kept, or when the rest is refused still: then the whole row is of no use.
template <class T>
std::optional<T> ReadUsableFields(std::string_view text, const RecordCheck<T>& check,
                                  std::vector<std::string>& refused) {
    const std::optional<UsableMembers> usable =
        SeparateUsableMembers(text, [&](std::string_view alone) { ReadRow<T>(alone, check); });
    T record{};
    const engine::Description fields(record);
    auto isField = [&](const std::string& name) { return static_cast<bool>(fields.FindField(name)); };
    if (!usable || usable->refused.empty() || std::ranges::none_of(usable->kept, isField)) return std::nullopt;
    try {
        record = ReadRow<T>(usable->text, check);
        refused = usable->refused;
        return record;
    } catch (const engine::JsonError&) {
        return std::nullopt;
    }
}

/// Reads a row as `ReadRow` does, and gives `take` the record. A row refused for some fields alone gives `take` the
/// rest (`ReadUsableFields`), and then throws `PartlyUsableRow`; one of no use at all throws `engine::JsonError`.
template <class T, class Take>
void ReadRowOrItsUsableFields(std::string_view text, const RecordCheck<T>& check, std::vector<std::string>& refused,
                              Take take) {
    try {
        take(ReadRow<T>(text, check));
    } catch (const engine::JsonError& failure) {
        std::optional<T> usable = ReadUsableFields<T>(text, check, refused);
        if (!usable) throw;
        take(std::move(*usable));
        throw PartlyUsableRow(failure.what());
    }
}

}  // namespace glitzway::data
