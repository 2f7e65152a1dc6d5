/*
 * Gives a sound the colour of vowels by summing three band filters tuned to a point between two
 * letters. Shape must tune the filters before Process is run.
 */
#include "content/sounds/mouth.h"

#include <algorithm>
#include <cmath>

namespace glitzway::content::sounds {
namespace {

using Formants = std::array<float, 3>;

constexpr std::string_view kLetters = "aeioum";
// Rows follow the order of kLetters, in hertz.
constexpr std::array<Formants, kLetters.size()> kVowels{{
    {760, 1200, 2500},
    {520, 1840, 2500},
    {290, 2250, 3000},
    {520, 850, 2450},
    {320, 760, 2300},
    {240, 480, 2100},
}};
constexpr Formants kResonances{5, 8, 10};
// Neighbours take opposite signs, or they would cancel between their peaks.
constexpr Formants kStrengths{1, -1, 0.6f};

}  // namespace

bool Mouth::CanSay(std::string_view vowels) {
    return vowels.find_first_not_of(kLetters) == std::string_view::npos;
}

// The vowels must be non-empty and pass CanSay, as the letters index the table. For "aei",
// progress 0.75 gives position 1.5, so the first formant is halfway from 520 to 290: 405, divided
// by size.
void Mouth::Shape(std::string_view vowels, float progress, float size) {
    const float position = std::clamp(progress, 0.f, 1.f) * static_cast<float>(vowels.size() - 1);
    const auto index = static_cast<size_t>(position);
    const Formants& from = kVowels[kLetters.find(vowels[index])];
    const Formants& to = kVowels[kLetters.find(vowels[std::min(index + 1, vowels.size() - 1)])];
    for (size_t i = 0; i < _formants.size(); ++i) {
        _formants[i].Tune(std::lerp(from[i], to[i], position - static_cast<float>(index)) / size, kResonances[i]);
    }
}

float Mouth::Process(float input) {
    float output = 0;
    for (size_t i = 0; i < _formants.size(); ++i) output += _formants[i].Process(input).band * kStrengths[i];
    return output;
}

}  // namespace glitzway::content::sounds
