#pragma once

#include <concepts>
#include <string>
#include <string_view>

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
/// `CheckUsable` throws `engine::JsonError` with the reason.
template <class T>
concept SelfCheckingRecord = requires(const T& record) {
    record.CheckUsable();
};

/// Reads a row as its record, and refuses it when the record says it is of no use. Throws `engine::JsonError`.
template <class T>
T ReadRow(std::string_view text) {
    T record = engine::FromJsonText<T>(text);
    if constexpr (SelfCheckingRecord<T>) record.CheckUsable();
    return record;
}

}  // namespace glitzway::data
