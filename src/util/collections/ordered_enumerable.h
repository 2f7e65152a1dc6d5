#pragma once

#include <algorithm>
#include <compare>
#include <functional>
#include <memory>
#include <ranges>
#include <vector>

namespace glitzway::util {

/// A sorted reading of a sequence. Every `ToList` reads the source again, and equal elements keep their order.
template <class TElement>
class OrderedEnumerable {
public:
    using Source = std::function<std::vector<TElement>()>;

    /// With no key yet, the order is the source's.
    explicit OrderedEnumerable(Source source) : _source(std::move(source)) {}

    /// Adds a key that settles the ties of those before it. The comparer answers below, at or above zero.
    template <class KeySelector, class KeyComparer>
    OrderedEnumerable CreateOrderedEnumerable(KeySelector keySelector, KeyComparer keyComparer, bool descending) const {
        OrderedEnumerable refined = *this;
        refined._comparisons.push_back([=](const TElement& a, const TElement& b) {
            auto order =
                keyComparer(std::invoke(keySelector, descending ? b : a), std::invoke(keySelector, descending ? a : b));
            return (order > 0) - (order < 0);
        });
        return refined;
    }

    template <class KeySelector>
    OrderedEnumerable ThenBy(KeySelector keySelector) const {
        return CreateOrderedEnumerable(keySelector, std::compare_three_way(), false);
    }

    template <class KeySelector>
    OrderedEnumerable ThenByDescending(KeySelector keySelector) const {
        return CreateOrderedEnumerable(keySelector, std::compare_three_way(), true);
    }

    std::vector<TElement> ToList() const {
        std::vector<TElement> list = _source();
        std::stable_sort(list.begin(), list.end(), [this](const TElement& a, const TElement& b) {
            for (const auto& comparison : _comparisons) {
                if (int order = comparison(a, b)) return order < 0;
            }
            return false;
        });
        return list;
    }

private:
    Source _source;
    std::vector<std::function<int(const TElement&, const TElement&)>> _comparisons;
};

namespace IEnumerableExtensions {

/// A temporary sequence is taken over; any other must outlive the result.
template <std::ranges::range Sequence, class KeySelector>
auto OrderBy(Sequence&& sequence, KeySelector keySelector) {
    using Element = std::ranges::range_value_t<Sequence>;
    auto held = std::make_shared<std::tuple<Sequence>>(std::forward<Sequence>(sequence));
    OrderedEnumerable<Element> unordered([held] {
        auto& source = std::get<0>(*held);
        return std::vector<Element>(std::ranges::begin(source), std::ranges::end(source));
    });
    return unordered.ThenBy(keySelector);
}

}  // namespace IEnumerableExtensions
}  // namespace glitzway::util
