#pragma once

#include <array>
#include <string_view>

#include "content/sounds/filter.h"

namespace glitzway::content::sounds {

/// Three resonances that turn a buzz into a vowel.
class Mouth {
public:
    /// Whether every letter is one of a, e, i, o, u and m (lips closed).
    static bool CanSay(std::string_view vowels);

    /// Takes the shape found `progress` (0..1) of the way through the vowels. A `size` below 1 is a smaller head.
    void Shape(std::string_view vowels, float progress, float size);
    float Process(float input);

private:
    std::array<Filter, 3> _formants;
};

}  // namespace glitzway::content::sounds
