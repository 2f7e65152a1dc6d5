#pragma once

#include <string>
#include <string_view>

#include "engine/base/math.h"

namespace glitzway::drive {

/// What follows a command's name, taken from the front. Each operation throws when it does not find its kind.
class Arguments {
public:
    explicit Arguments(std::string_view text) : _rest(text) {}

    std::string_view Word();
    float Number();
    int Frames();
    engine::Vec2 Point();
    /// All that is left, without the double quotes that may surround it.
    std::string Text();

    bool isEmpty() const;
    /// Whether exactly two numbers are left.
    bool isPoint() const;
    /// Throws when something is left.
    void ExpectEnd() const;

private:
    std::string_view _rest;
};

}  // namespace glitzway::drive
