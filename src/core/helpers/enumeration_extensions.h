#pragma once

#include <cstdint>
#include <type_traits>

/// Operations on enumerations whose members are single bits. They change nothing: `state = Add(state, flag)`.
namespace glitzway::core::EnumerationExtensions {

template <class T>
concept Flags = std::is_enum_v<T>;

template <Flags T>
constexpr T Add(T type, T value) {
    return static_cast<T>(static_cast<std::int32_t>(type) | static_cast<std::int32_t>(value));
}

template <Flags T>
constexpr T Remove(T type, T value) {
    return static_cast<T>(static_cast<std::int32_t>(type) & ~static_cast<std::int32_t>(value));
}

/// Whether every bit of `value` is set, so everything has the member that is 0.
template <Flags T>
constexpr bool Has(T type, T value) {
    return Add(type, value) == type;
}

template <Flags T>
constexpr bool Is(T type, T value) {
    return type == value;
}

}  // namespace glitzway::core::EnumerationExtensions
