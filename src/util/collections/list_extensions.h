#pragma once

#include <functional>
#include <utility>

#include "engine/base/random.h"

namespace glitzway::util {

namespace ListUtils {

/// In place. It draws from the engine's stream, so a seed repeats it.
template <class List>
void Shuffle(List& list) {
    for (int left = static_cast<int>(list.size()); left > 1; --left)
        std::swap(list[engine::Random().Range(0, left)], list[left - 1]);
}

}  // namespace ListUtils

namespace IListExtensions {

template <class List>
[[nodiscard]] List Shuffle(List list) {
    ListUtils::Shuffle(list);
    return list;
}

/// Tests the items from last to first.
template <class List, class Predicate>
void RemoveAll(List& list, Predicate predicate) {
    for (std::size_t index = list.size(); index-- > 0;) {
        if (std::invoke(predicate, list[index])) list.erase(list.begin() + index);
    }
}

/// Throws `std::out_of_range` for an empty list.
template <class List>
auto& GetRandomItem(List& list) {
    return list.at(engine::Random().Range(0, static_cast<int>(list.size())));
}

}  // namespace IListExtensions
}  // namespace glitzway::util
