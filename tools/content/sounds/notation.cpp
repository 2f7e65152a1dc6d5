/*
 * Cuts note and chord text into words and turns them into key numbers and step times. Helpers read
 * from the front of a view and shorten it, so what is left over shows whether the word was well
 * formed. ParsePhrase moves time on word by word, ParseChords bar by bar.
 */
#include "content/sounds/notation.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

namespace glitzway::content::sounds {
namespace {

constexpr int kMiddleC = 60;
constexpr int kLowestChordKey = 55;
constexpr float kAccent = 1.35f;
constexpr float kGhost = 0.5f;

struct ChordKind {
    std::string_view suffix;
    std::array<int, 4> intervals;
};

// Triads are padded with a second 0, which ParseChord turns into the root an octave up. A suffix
// must match in full, so the order of rows does not matter.
constexpr std::array<ChordKind, 8> kChordKinds{{
    {"", {0, 4, 7, 0}},
    {"m", {0, 3, 7, 0}},
    {"6", {0, 4, 7, 9}},
    {"m6", {0, 3, 7, 9}},
    {"7", {0, 4, 7, 10}},
    {"m7", {0, 3, 7, 10}},
    {"maj7", {0, 4, 7, 11}},
    {"dim", {0, 3, 6, 9}},
}};

[[noreturn]] void Reject(std::string_view kind, std::string_view word) {
    throw std::invalid_argument(fmt::format("'{}' is not a {}", word, kind));
}

std::vector<std::string_view> Words(std::string_view text, std::string_view separators = " \n") {
    std::vector<std::string_view> words;
    for (size_t start = text.find_first_not_of(separators); start != text.npos;) {
        const size_t end = text.find_first_of(separators, start);
        // For the last word `end` is npos: substr cuts the oversized count, and the next search
        // ends the loop.
        words.push_back(text.substr(start, end - start));
        start = text.find_first_not_of(separators, end);
    }
    return words;
}

bool TakePrefix(std::string_view& text, char prefix) {
    if (!text.starts_with(prefix)) return false;
    text.remove_prefix(1);
    return true;
}

/// Takes a letter and its sharp or flat off the front of `word`, and answers its semitones above C.
int TakeNoteName(std::string_view& word) {
    // The position found is the semitone count, with spaces in place of the sharps: G is at 7.
    // `word` must not be empty.
    const size_t letter = std::string_view("C D EF G A B").find(word.front());
    if (letter == word.npos) Reject("note or chord", word);
    word.remove_prefix(1);
    return static_cast<int>(letter) + (TakePrefix(word, '#') ? 1 : TakePrefix(word, 'b') ? -1 : 0);
}

int ParseKey(std::string_view word) {
    std::string_view octave = word;
    const int semitones = TakeNoteName(octave);
    if (octave.size() != 1 || octave[0] < '0' || octave[0] > '8') Reject("note", word);
    return kMiddleC + (octave[0] - '4') * 12 + semitones;
}

float ParseSteps(std::string_view word) {
    float steps = 0;
    const char* end = word.data() + word.size();
    // A failed parse leaves 0, and trailing text leaves `ptr` short of the end. The negated
    // comparison turns away NaN too.
    if (std::from_chars(word.data(), end, steps).ptr != end || !(steps > 0)) Reject("number of steps", word);
    return steps;
}

std::vector<int> ParseChord(std::string_view word) {
    std::string_view suffix = word;
    const int root = kMiddleC + TakeNoteName(suffix);
    const auto kind = std::ranges::find(kChordKinds, suffix, &ChordKind::suffix);
    if (kind == kChordKinds.end()) Reject("chord", word);

    std::vector<int> keys;
    for (int interval : kind->intervals) {
        // Folds each tone into 55..66. The root is at least 59 (Cb), so the remainder is never
        // negative. For C, the tones 60, 64 and 67 become 60, 64 and 55, and the padded root,
        // already taken, becomes 72.
        const int key = kLowestChordKey + (root + interval - kLowestChordKey) % 12;
        keys.push_back(std::ranges::count(keys, key) > 0 ? key + 12 : key);
    }
    return keys;
}

}  // namespace

Phrase ParsePhrase(std::string_view text) {
    Phrase phrase;
    int bars = 0;
    for (std::string_view word : Words(text)) {
        if (word == "|") {
            // Lengths add up as floats, so three notes of 2.667 steps need the slack to fill a
            // bar.
            if (std::abs(phrase.steps - static_cast<float>(++bars * kStepsPerBar)) < 0.01f) continue;
            throw std::invalid_argument(fmt::format("bar {} is not {} steps long", bars, kStepsPerBar));
        }

        Note note{.start = phrase.steps};
        // The mark comes off first because it follows the length, as in `C4:2!`. A lone `!` is
        // kept and then rejected as a note.
        if (word.size() > 1 && (word.ends_with('!') || word.ends_with('?'))) {
            note.strength = word.ends_with('!') ? kAccent : kGhost;
            word.remove_suffix(1);
        }
        if (const size_t colon = word.find(':', 1); colon != word.npos) {
            note.steps = ParseSteps(word.substr(colon + 1));
            word = word.substr(0, colon);
        }
        phrase.steps += note.steps;

        if (word == "-") continue;
        if (word == "x") {
            note.keys = {kMiddleC};
        } else if (word != "*") {
            for (std::string_view key : Words(word, "+")) note.keys.push_back(ParseKey(key));
        }
        phrase.notes.push_back(std::move(note));
    }
    return phrase;
}

std::vector<Chord> ParseChords(std::string_view text) {
    std::vector<Chord> chords;
    float barStart = 0;
    // A bar of spaces adds no chord but still moves `barStart` on.
    for (std::string_view bar : Words(text, "|")) {
        const std::vector<std::string_view> names = Words(bar);
        for (size_t i = 0; i < names.size(); ++i) {
            // Two chords start at 0 and 4 steps, three at 0, 2.67 and 5.33.
            const float offset = static_cast<float>(i * kStepsPerBar) / static_cast<float>(names.size());
            chords.push_back({barStart + offset, ParseChord(names[i])});
        }
        barStart += kStepsPerBar;
    }
    return chords;
}

float KeyToHertz(int key) {
    // Key 69 is 440 Hz and 12 keys double it, so 81 gives 880.
    return 440 * std::exp2(static_cast<float>(key - 69) / 12);
}

}  // namespace glitzway::content::sounds
