#pragma once

#include <string>
#include <vector>

#include "content/sounds/filter.h"
#include "content/sounds/oscillator.h"
#include "content/sounds/samples.h"

namespace glitzway::engine {
class Fields;
}

namespace glitzway::content::sounds {

/// Values spread evenly over a tone's sweep, and joined smoothly. Empty when the thing it steers is not used.
using Contour = std::vector<float>;

/// A second oscillator that bends the first one's phase: whole ratios sound like reeds, others like metal.
struct Modulation {
    float ratio = 1;
    float depth = 0;  ///< Radians.
    float decay = 0;

    void Describe(engine::Fields& fields);
};

struct Wobble {
    float rate = 0;   ///< Hertz.
    float depth = 0;  ///< Semitones for a vibrato, 0..1 for a tremolo.
    float onset = 0;  ///< Seconds to reach that depth.

    void Describe(engine::Fields& fields);
};

/// One oscillator through its filters and its envelope: the brick of every sound. Times are in seconds, and a decay
/// is the time in which something falls to a hundredth.
struct Tone {
    Wave wave = Wave::Sine;
    Contour pitch;    ///< Hertz. Without it, the tone takes the pitch of the note played.
    Contour bend;     ///< Semitones on top of that.
    float ratio = 1;  ///< Multiplies the pitch: an overtone, or a slightly detuned twin.
    Modulation fm;
    Wobble vibrato;
    Wobble tremolo;
    float breath = 0;  ///< Noise added before the filters.

    Contour lowpass;
    Contour highpass;
    Contour bandpass;
    float resonance = Filter::kFlat;
    std::string vowels;  ///< Spoken over the sweep: "uau" is "wow".
    float head = 1;      ///< The size of the speaker.
    float drive = 0;     ///< Saturation.

    float at = 0;      ///< Delay after the start of the note.
    float length = 0;  ///< Until the release. Without it, the length of the note played.
    float sweep = 0;   ///< How long the contours take. Without it, the whole tone.
    float attack = 0.003f;
    float decay = 0;
    float sustain = 0;  ///< What the decay falls to.
    float release = 0.03f;
    float gain = 1;  ///< The tone's peak, whatever its filters took away.

    void Describe(engine::Fields& fields);
};

/// Plays a tone for a note of the given pitch and length, without its delay.
Samples RenderTone(const Tone& tone, float noteHertz, float noteSeconds, uint32_t seed);

}  // namespace glitzway::content::sounds
