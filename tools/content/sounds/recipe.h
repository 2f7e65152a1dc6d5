#pragma once

#include <string>
#include <vector>

#include "content/sounds/notation.h"
#include "content/sounds/tone.h"
#include "engine/audio/sound_bank.h"
#include "engine/types/json.h"

namespace glitzway::content::sounds {

/// What one instrument plays.
struct Line {
    std::vector<Tone> instrument;
    std::string notes;
    std::vector<float> bars{1};  ///< Where the notes come in, counted from 1.
    int times = 1;               ///< How often they are played at each of those places.
    int transpose = 0;
    float hold = 0.9f;  ///< The share of its steps for which a note is held.
    float at = 0;       ///< Delay in seconds.
    float volume = 0;   ///< Decibels. Lines of the same volume are equally loud, whatever their instruments.
    float pan = 0;      ///< From -1 (left) to 1. A sound with any panned line is stereo.
    float room = 1;     ///< Its share of the recipe's room.

    void Describe(engine::Fields& fields);
};

/// A sound effect or a piece of music: single tones, lines of notes, or both.
struct Recipe {
    std::vector<Tone> tones;  ///< Together they count as one line of volume 0.
    std::vector<Line> lines;
    std::string chords;
    float tempo = 240;   ///< Beats a minute; a beat is two steps.
    float swing = 0.5f;  ///< The share of a beat that its first step takes.
    int loopBars = 0;    ///< Makes a loop of this length: what rings on past its end sounds at its start.

    float room = 0.12f;
    float roomSeconds = 0.5f;
    float level = -14;  ///< The loudness of the result in decibels below full scale, as far as its peaks allow.

    engine::SoundEvent event;    ///< How it is played, when it is a sound event.
    engine::PlaylistClip music;  ///< The same for a clip of a playlist.

    void Describe(engine::Fields& fields);
};

/// Reads a recipe and checks all that `Synthesise` relies on. Throws `engine::ContentError`.
Recipe ReadRecipe(const engine::Json& json);

}  // namespace glitzway::content::sounds
