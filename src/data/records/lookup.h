#pragma once

#include <algorithm>
#include <functional>
#include <optional>
#include <type_traits>
#include <vector>

/// Searches in lists of records by one of their fields. The first match wins.

namespace glitzway::data {

/// Null when no record matches. The pointer is for use at once: a model's rows move when it reloads.
template <class Records, class Field, class Value>
auto* FindBy(Records& records, Field field, const Value& value) {
    auto found = std::ranges::find_if(records, [&](const auto& record) { return std::invoke(field, record) == value; });
    return found == records.end() ? nullptr : &*found;
}

/// -1 when no record matches.
template <class T, class Field, class Value>
int IndexBy(const std::vector<T>& records, Field field, const Value& value) {
    const T* found = FindBy(records, field, value);
    return found ? static_cast<int>(found - records.data()) : -1;
}

template <class T, class Field, class Value>
std::vector<T> FindAllBy(std::vector<T> records, Field field, const Value& value) {
    std::erase_if(records, [&](const T& record) { return std::invoke(field, record) != value; });
    return records;
}

template <class T>
std::optional<T> CopyOf(const T* record) {
    return record ? std::optional(*record) : std::nullopt;
}

/// The empty value of the field's type when there is no record.
template <class T, class Value>
Value FieldOf(const T* record, Value T::*field) {
    return record ? record->*field : Value{};
}

/// Equal records keep their order.
template <class T, class Field, class Order = std::less<>>
std::vector<T> SortedBy(std::vector<T> records, Field field, Order order = {}) {
    std::ranges::stable_sort(records, order, field);
    return records;
}

}  // namespace glitzway::data
