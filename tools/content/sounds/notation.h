#pragma once

#include <string_view>
#include <vector>

/// Music as text. Time is counted in steps, eight to a bar; a key is a count of semitones with middle C at 60.
/// The parsers throw `std::invalid_argument`, naming the word or the bar at fault.
namespace glitzway::content::sounds {

inline constexpr int kStepsPerBar = 8;

struct Note {
    float start = 0;
    float steps = 1;
    std::vector<int> keys;  ///< Empty for "the chord of the moment".
    float strength = 1;
};

struct Phrase {
    std::vector<Note> notes;
    float steps = 0;
};

struct Chord {
    float start = 0;
    std::vector<int> keys;
};

/// Reads words such as `C4`, `F#5:2` (two steps), `C4+E4+G4`, `-:3` (a rest), `x` (a drum hit) and `*` (the chord of
/// the moment). A final `!` is an accent and a final `?` a ghost note. A `|` must fall on a bar line.
Phrase ParsePhrase(std::string_view text);

/// Reads bars such as `F6 | Gm7 C7`; the chords of a bar share it evenly. Each is voiced closely around middle C.
std::vector<Chord> ParseChords(std::string_view text);

float KeyToHertz(int key);

}  // namespace glitzway::content::sounds
