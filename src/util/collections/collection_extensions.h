#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <ranges>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

namespace glitzway::util {

/// Each of these answers a new list or text at once.
namespace ICollectionExtensions {

template <std::ranges::range Collection, class Selector>
auto Select(const Collection& collection, Selector selector) {
    std::vector<std::remove_cvref_t<std::invoke_result_t<Selector&, std::ranges::range_reference_t<const Collection>>>>
        results;
    for (const auto& item : collection) results.push_back(std::invoke(selector, item));
    return results;
}

/// The items of a collection of shared pointers that are an `S`.
template <class S, std::ranges::range Collection>
std::vector<std::shared_ptr<S>> OfType(const Collection& collection) {
    std::vector<std::shared_ptr<S>> matches;
    for (const auto& item : collection) {
        if (auto match = std::dynamic_pointer_cast<S>(item)) matches.push_back(std::move(match));
    }
    return matches;
}

/// Each item's own `Clone` where it has one; a plain record is cloned by copying.
template <std::ranges::range Collection>
auto Clone(const Collection& collection) {
    return Select(collection, [](const auto& item) {
        if constexpr (requires { item.Clone(); }) {
            return item.Clone();
        } else {
            return item;
        }
    });
}

/// "[1,2,3]". An item is written by its `ToString`, or else by fmt.
template <std::ranges::range Collection>
std::string ArrayString(const Collection& collection) {
    std::string text = "[";
    std::string_view separator;
    for (const auto& item : collection) {
        text += std::exchange(separator, ",");
        if constexpr (requires { item.ToString(); }) {
            text += item.ToString();
        } else {
            text += fmt::to_string(item);
        }
    }
    return text + "]";
}

template <class Collection>
std::string ArrayString(const std::optional<Collection>& collection) {
    return collection ? ArrayString(*collection) : "null";
}

}  // namespace ICollectionExtensions

namespace DictionaryExtensions {

/// The entries whose keys `subtrahend` lacks.
template <class Map, class OtherMap>
Map Minus(Map dictionary, const OtherMap& subtrahend) {
    for (const auto& [key, value] : subtrahend) dictionary.erase(key);
    return dictionary;
}

}  // namespace DictionaryExtensions
}  // namespace glitzway::util
