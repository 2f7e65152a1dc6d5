/*
 * Fills a recipe from JSON and then checks its values, so that errors point at the JSON they came
 * from. Notes and chords are parsed here only to test them: the recipe keeps the text, and
 * synthesis parses it again. The checks guard divisions, roots and lookups made later without
 * checks of their own.
 */
#include "content/sounds/recipe.h"

#include <algorithm>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "content/sounds/mouth.h"

namespace glitzway::content::sounds {
namespace {

using engine::Json;

void Require(bool condition, const Json& where, const std::string& message) {
    if (!condition) throw engine::ContentError(where, message);
}

// Ties a parser's complaint to its place in the JSON. The string is a temporary, so what `parse`
// returns must not hold views into it.
template <class Parser>
auto ParseAt(const Json& where, Parser parse) {
    try {
        return parse(where.get<std::string>());
    } catch (const std::invalid_argument& error) {
        throw engine::ContentError(where, error.what());
    }
}

void CheckTones(const std::vector<Tone>& tones, const Json& json) {
    for (size_t i = 0; i < tones.size(); ++i) {
        const Tone& tone = tones[i];
        Require(Mouth::CanSay(tone.vowels), json[i], "the vowels are a, e, i, o, u and m");
        // An empty contour passes, as it has no frequency to test.
        for (const Contour& contour : {tone.pitch, tone.lowpass, tone.highpass, tone.bandpass}) {
            Require(std::ranges::all_of(contour, [](float hertz) { return hertz > 0; }), json[i],
                    "a frequency must be above 0");
        }
    }
}

void CheckLine(const Line& line, const Json& json, bool hasChords) {
    // Comes first, because the lookups of "instrument" and "notes" below need both to be present.
    Require(!line.instrument.empty() && !line.notes.empty(), json, "a line needs an instrument and notes");
    // Playing starts at (bar - 1) * 8 steps, so bar 0 would begin at -8.
    Require(std::ranges::all_of(line.bars, [](float bar) { return bar >= 1; }), json, "bars count from 1");
    // Mixdown takes the square roots of 1 - pan and 1 + pan, which must not be negative.
    Require(line.pan >= -1 && line.pan <= 1, json, "pan runs from -1 to 1");
    CheckTones(line.instrument, json["instrument"]);
    for (const Note& note : ParseAt(json["notes"], ParsePhrase).notes) {
        Require(hasChords || !note.keys.empty(), json["notes"], "'*' needs the recipe to have chords");
    }
}

}  // namespace

// CheckLine looks up "instrument" and "notes" by these same names, so rename them together.
void Line::Describe(engine::Fields& fields) {
    fields("instrument", instrument);
    fields("notes", notes);
    fields("bars", bars);
    fields("times", times);
    fields("transpose", transpose);
    fields("hold", hold);
    fields("at", at);
    fields("volume", volume);
    fields("pan", pan);
    fields("room", room);
}

void Recipe::Describe(engine::Fields& fields) {
    fields("tones", tones);
    fields("lines", lines);
    fields("chords", chords);
    fields("tempo", tempo);
    fields("swing", swing);
    fields("loopBars", loopBars);
    fields("room", room);
    fields("roomSeconds", roomSeconds);
    fields("level", level);
    fields("event", event);
    fields("music", music);
}

Recipe ReadRecipe(const Json& json) {
    Recipe recipe;
    engine::ReadContent(json, recipe);
    // Both are divisors later: tempo in the step times, roomSeconds in the decay of the echoes.
    Require(recipe.tempo > 0 && recipe.roomSeconds > 0, json, "tempo and roomSeconds must be above 0");
    Require(recipe.swing > 0 && recipe.swing < 1, json, "swing lies between 0 and 1");

    const std::vector<Chord> chords =
        recipe.chords.empty() ? std::vector<Chord>() : ParseAt(json["chords"], ParseChords);
    if (!recipe.tones.empty()) CheckTones(recipe.tones, json["tones"]);
    // ChordAt steps back from the first later chord, so a chord must start at 0. With " | C" the
    // first one starts at step 8, and `*` is refused.
    const bool hasChords = !chords.empty() && chords.front().start == 0;
    for (size_t i = 0; i < recipe.lines.size(); ++i) CheckLine(recipe.lines[i], json["lines"][i], hasChords);
    return recipe;
}

}  // namespace glitzway::content::sounds
