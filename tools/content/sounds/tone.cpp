/*
 * Renders one tone of a note into samples. The samples are handled in blocks: at the start of a
 * block the player works out pitch, modulation depth and filters for that moment, then yields raw
 * samples one by one, which are multiplied by an envelope that moves within the block. Steering
 * must come before the first sample, as it sets the frequency and tunes the filters in use. The
 * finished samples are scaled to the tone's gain.
 */
#include "content/sounds/tone.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "content/sounds/mouth.h"
#include "engine/types/fields.h"

namespace glitzway::content::sounds {
namespace {

constexpr float kTurn = 2 * std::numbers::pi_v<float>;
/// Pitch and filters are steered once in this many samples.
constexpr size_t kControlInterval = 16;

// Finds the two neighbours around `progress` and leaves the blending to the caller. With three
// values and progress 0.75 the position is 1.5, so values 1 and 2 are blended half and half. At
// progress 1 the second neighbour is clamped to the last value. The contour must not be empty,
// since its size less one would wrap around.
template <class Blend>
float Follow(const Contour& contour, float progress, Blend blend) {
    const float position = progress * static_cast<float>(contour.size() - 1);
    const auto index = static_cast<size_t>(position);
    return blend(contour[index], contour[std::min(index + 1, contour.size() - 1)], position - std::floor(position));
}

float SemitonesAt(const Contour& contour, float progress) {
    return Follow(contour, progress, [](float from, float to, float t) { return std::lerp(from, to, t); });
}

/// Moves by equal musical intervals.
float HertzAt(const Contour& contour, float progress) {
    // Halfway from 100 to 400 is 200, not 250. The values must not be zero, because they are
    // divided.
    return Follow(contour, progress, [](float from, float to, float t) { return from * std::pow(to / from, t); });
}

float Decayed(float time, float decay) {
    // Half the decay time gives 0.1 and the whole gives 0.01. A decay of 0 means no fall at all.
    return decay > 0 ? std::pow(0.01f, time / decay) : 1;
}

float Ramp(float time, float duration) {
    // The comparison comes first so that a duration of 0 gives 1 at once. A time before the start
    // gives 0.
    return time >= duration ? 1 : std::max(time, 0.f) / std::max(duration, 1e-6f);
}

float DepthAt(const Wobble& wobble, float time) {
    return wobble.depth * Ramp(time, wobble.onset);
}

/// The state of one tone while it sounds.
class TonePlayer {
public:
    // The tone is kept by reference, so it must outlive the player.
    TonePlayer(const Tone& tone, float noteHertz, float held, uint32_t seed)
        : _tone(tone), _noteHertz(noteHertz), _held(held), _carrier(tone.wave, seed), _breath(Wave::Noise, seed + 1) {}

    void Steer(float time) {
        // The contours span the release as well, unless the tone sets its own sweep.
        const float progress = Ramp(time, _tone.sweep > 0 ? _tone.sweep : _held + _tone.release);
        float semitones = DepthAt(_tone.vibrato, time) * std::sin(kTurn * _tone.vibrato.rate * time);
        if (!_tone.bend.empty()) semitones += SemitonesAt(_tone.bend, progress);
        _hertz = _tone.pitch.empty() ? _noteHertz : HertzAt(_tone.pitch, progress);
        // Twelve semitones double the frequency. Bend and vibrato are summed as semitones before
        // this.
        _hertz *= _tone.ratio * std::exp2(semitones / 12);
        // The depth is given in radians, and dividing by a full turn makes it a phase shift in
        // turns.
        _modulationDepth = _tone.fm.depth / kTurn * Decayed(time, _tone.fm.decay);

        if (!_tone.lowpass.empty()) _lowpass.Tune(HertzAt(_tone.lowpass, progress), _tone.resonance);
        if (!_tone.highpass.empty()) _highpass.Tune(HertzAt(_tone.highpass, progress), Filter::kFlat);
        if (!_tone.bandpass.empty()) _bandpass.Tune(HertzAt(_tone.bandpass, progress), _tone.resonance);
        if (!_tone.vowels.empty()) _mouth.Shape(_tone.vowels, progress, _tone.head);
    }

    float Next() {
        // The modulator runs at a multiple of the steered pitch, so its ratio to the carrier holds
        // through bends and vibrato.
        const float shift = _tone.fm.depth > 0 ? _modulationDepth * _modulator.Next(_hertz * _tone.fm.ratio) : 0;
        float sample = _carrier.Next(_hertz, shift);
        if (_tone.breath > 0) sample += _tone.breath * _breath.Next(0);
        if (!_tone.vowels.empty()) sample = _mouth.Process(sample);
        if (!_tone.lowpass.empty()) sample = _lowpass.Process(sample).low;
        if (!_tone.highpass.empty()) sample = _highpass.Process(sample).high;
        if (!_tone.bandpass.empty()) sample = _bandpass.Process(sample).band;
        // Saturation follows the filters, so it adds overtones that they no longer remove.
        return _tone.drive > 0 ? std::tanh(sample * _tone.drive) : sample;
    }

    float Envelope(float time) const {
        // Falls from 1 to the sustain level once the attack is over. With a decay of 0 the body
        // stays at 1 and the sustain level has no effect.
        const float body = std::lerp(_tone.sustain, 1.f, Decayed(std::max(time - _tone.attack, 0.f), _tone.decay));
        const float released = 1 - Ramp(time - _held, _tone.release);
        // The dip starts at 0 and swings up to the tremolo's depth, so a tremolo only makes the
        // tone quieter.
        const float dip = DepthAt(_tone.tremolo, time) * (1 - std::cos(kTurn * _tone.tremolo.rate * time)) / 2;
        return Ramp(time, _tone.attack) * body * released * released * (1 - dip);
    }

private:
    const Tone& _tone;
    float _noteHertz;
    float _held;
    float _hertz = 0;
    float _modulationDepth = 0;
    Oscillator _carrier;
    Oscillator _modulator{Wave::Sine};
    Oscillator _breath;
    Filter _lowpass;
    Filter _highpass;
    Filter _bandpass;
    Mouth _mouth;
};

}  // namespace

void Modulation::Describe(engine::Fields& fields) {
    fields("ratio", ratio);
    fields("depth", depth);
    fields("decay", decay);
}

void Wobble::Describe(engine::Fields& fields) {
    fields("rate", rate);
    fields("depth", depth);
    fields("onset", onset);
}

void Tone::Describe(engine::Fields& fields) {
    fields("wave", wave);
    fields("pitch", pitch);
    fields("bend", bend);
    fields("ratio", ratio);
    fields("fm", fm);
    fields("vibrato", vibrato);
    fields("tremolo", tremolo);
    fields("breath", breath);
    fields("lowpass", lowpass);
    fields("highpass", highpass);
    fields("bandpass", bandpass);
    fields("resonance", resonance);
    fields("vowels", vowels);
    fields("head", head);
    fields("drive", drive);
    fields("at", at);
    fields("length", length);
    fields("sweep", sweep);
    fields("attack", attack);
    fields("decay", decay);
    fields("sustain", sustain);
    fields("release", release);
    fields("gain", gain);
}

Samples RenderTone(const Tone& tone, float noteHertz, float noteSeconds, uint32_t seed) {
    const float held = tone.length > 0 ? tone.length : noteSeconds;
    Samples samples(SampleCount(held + tone.release));
    TonePlayer player(tone, noteHertz, held, seed);

    for (size_t start = 0; start < samples.size(); start += kControlInterval) {
        const size_t end = std::min(start + kControlInterval, samples.size());
        const float time = static_cast<float>(start) / kSampleRate;
        player.Steer(time);
        float envelope = player.Envelope(time);
        // The envelope moves with every sample, because holding it for a whole block would make
        // audible steps.
        const float slope = (player.Envelope(static_cast<float>(end) / kSampleRate) - envelope) / kControlInterval;
        for (size_t i = start; i < end; ++i, envelope += slope) samples[i] = player.Next() * envelope;
    }

    // A silent tone is left alone, as its peak of 0 cannot be divided by. With gain 0.5 and peak
    // 2, the factor is 0.25.
    if (const float peak = Peak(samples); peak > 0) Amplify(samples, tone.gain / peak);
    return samples;
}

}  // namespace glitzway::content::sounds
