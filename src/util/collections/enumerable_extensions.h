#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <ranges>
#include <set>
#include <vector>

#include "util/collections/dictionaries.h"

/// Folds and searches over any range. A selector may be a function or a pointer to a member.
namespace glitzway::util::EnumerableExtensions {

template <class Sequence, class Selector>
using Selected = std::remove_cvref_t<std::invoke_result_t<Selector&, std::ranges::range_reference_t<const Sequence>>>;

template <class Sequence, class Action>
void ForEach(Sequence&& sequence, Action action) {
    for (auto&& element : sequence) std::invoke(action, element);
}

/// -1 when nothing matches.
template <class Sequence, class Predicate>
int FirstIndex(const Sequence& sequence, Predicate predicate) {
    auto found = std::ranges::find_if(sequence, predicate);
    return found == std::ranges::end(sequence) ? -1
                                               : static_cast<int>(std::distance(std::ranges::begin(sequence), found));
}

template <class Sequence, class Accumulator, class Function>
Accumulator Aggregate(const Sequence& sequence, Accumulator seed, Function function) {
    for (const auto& element : sequence) seed = function(std::move(seed), element);
    return seed;
}

/// Wraps on overflow.
template <class Sequence, class Selector = std::identity>
int Sum(const Sequence& sequence, Selector selector = {}) {
    std::uint32_t sum = 0;
    for (const auto& element : sequence) sum += static_cast<std::uint32_t>(int{std::invoke(selector, element)});
    return static_cast<int>(sum);
}

/// The type's lowest value for an empty sequence. NaN never wins.
template <class Sequence, class Selector = std::identity>
auto Max(const Sequence& sequence, Selector selector = {}) {
    auto largest = std::numeric_limits<Selected<Sequence, Selector>>::lowest();
    for (const auto& element : sequence) largest = std::max(largest, std::invoke(selector, element));
    return largest;
}

/// The first element of each key, in order.
template <class Sequence, class KeySelector>
auto SelectDistinct(const Sequence& sequence, KeySelector keySelector) {
    std::set<Selected<Sequence, KeySelector>> seen;
    std::vector<std::ranges::range_value_t<Sequence>> distinct;
    for (const auto& element : sequence) {
        if (seen.insert(std::invoke(keySelector, element)).second) distinct.push_back(element);
    }
    return distinct;
}

/// Depends on the order of the elements.
template <class Sequence>
int CalculateHash(const Sequence& sequence) {
    constexpr std::uint32_t kFactor = 31;
    std::hash<std::ranges::range_value_t<Sequence>> hashOf;
    std::uint32_t hash = 0;
    for (const auto& element : sequence) hash = hash * kFactor + static_cast<std::uint32_t>(hashOf(element));
    return static_cast<int>(hash);
}

/// Of elements with the same key, the last one stays.
template <class Sequence, class KeySelector, class ValueSelector = std::identity>
auto ToDefaultingDictionary(const Sequence& sequence, KeySelector keySelector, ValueSelector valueSelector = {},
                            Selected<Sequence, ValueSelector> defaultValue = {}) {
    DefaultingDictionary<Selected<Sequence, KeySelector>, Selected<Sequence, ValueSelector>> dictionary(
        std::move(defaultValue));
    for (const auto& element : sequence)
        dictionary.Set(std::invoke(keySelector, element), std::invoke(valueSelector, element));
    return dictionary;
}

}  // namespace glitzway::util::EnumerableExtensions
