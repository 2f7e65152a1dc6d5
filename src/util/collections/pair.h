#pragma once

#include <functional>
#include <string>

#include "engine/types/fields.h"

namespace glitzway::util {

/// Two values that, unlike a `std::pair`, can be written in content and in JSON.
template <class TFirst, class TSecond>
struct Pair {
    TFirst First{};
    TSecond Second{};

    void Describe(engine::Fields& fields) {
        fields("First", First);
        fields("Second", Second);
    }
    bool operator==(const Pair&) const = default;
};

using IntPair = Pair<int, int>;
using StringPair = Pair<std::string, std::string>;

}  // namespace glitzway::util

template <>
struct std::hash<glitzway::util::StringPair> {
    std::size_t operator()(const glitzway::util::StringPair& pair) const {
        return std::hash<std::string>()(pair.First) ^ std::hash<std::string>()(pair.Second);
    }
};
