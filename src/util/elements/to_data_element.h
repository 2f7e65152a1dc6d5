#pragma once

#include <memory>
#include <ranges>

#include "util/elements/data_array.h"
#include "util/elements/data_object.h"

namespace glitzway::util {

/// A new scalar element, or the null element for a value that is no scalar.
template <class T>
DataHandle ToDataPrimitive([[maybe_unused]] const T& value) {
    if constexpr (std::constructible_from<Scalar, const T&>) {
        Scalar scalar(value);
        if (!std::holds_alternative<std::monostate>(scalar)) return scalar;
    }
    return DataElement::Null();
}

/// Turns values into a tree: text-keyed pairs become an object, any other range an array, and an absent optional an
/// empty handle.
template <class T>
DataHandle ToDataElement(const T& value) {
    if constexpr (requires { value.has_value(); }) {
        return value ? ToDataElement(*value) : DataHandle();
    } else if constexpr (!std::ranges::range<T> || std::constructible_from<Scalar, const T&>) {
        return ToDataPrimitive(value);
    } else if constexpr (requires { std::string_view(std::ranges::begin(value)->first); }) {
        auto object = std::make_shared<DataObject>();
        for (const auto& [key, member] : value) object->Add(key, ToDataElement(member));
        return object;
    } else {
        std::vector<DataHandle> elements;
        for (const auto& item : value) elements.push_back(ToDataElement(item));
        return std::make_shared<DataArray>(std::move(elements));
    }
}

}  // namespace glitzway::util
