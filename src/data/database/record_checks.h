#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "data/database/record_contracts.h"
#include "engine/base/statics.h"
#include "engine/types/json.h"

namespace glitzway::data {

/// Knows, by table or state name, the record that each row is loaded as, so that a row from outside can be tried
/// before it replaces a good one. A model's binding makes its record known before anything loads it, since a row
/// that no record can load would otherwise only show itself at the first load, as an empty table or a reset player.
/// There is one, `engine::Static<RecordChecks>()`.
class RecordChecks {
public:
    template <class T>
    void Know(std::string_view tableOrState) {
        _checks.insert_or_assign(std::string(tableOrState), [](std::string_view row) { ReadRow<T>(row); });
    }

    /// Throws `engine::JsonError` when the row could not be loaded as its record, or the record refuses it. A row of a
    /// table or state that no record is known for passes: nothing reads it.
    void Check(std::string_view tableOrState, std::string_view row) const {
        if (auto check = _checks.find(tableOrState); check != _checks.end()) check->second(row);
    }

    bool Knows(std::string_view tableOrState) const { return _checks.contains(tableOrState); }

private:
    std::map<std::string, std::function<void(std::string_view)>, std::less<>> _checks;
};

/// For a record of a configuration, shared-state or state row.
template <Record T>
void KnowRecord() {
    if constexpr (IStateData<T>) {
        engine::Static<RecordChecks>().Know<T>(T::GetStateName());
    } else {
        engine::Static<RecordChecks>().Know<T>(T::GetTableName());
    }
}

/// A model of one kind of row, which names its record as `RecordType`.
template <class Model>
concept RowModel = requires {
    typename Model::RecordType;
};

}  // namespace glitzway::data
