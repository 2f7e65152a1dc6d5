#include "content/sounds/synthesiser.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <stdexcept>
#include <utility>

#include "content/sounds/filter.h"
#include "content/sounds/room.h"
#include "engine/audio/limiter.h"

namespace glitzway::content::sounds {
namespace {

/// The room left above each sound, for others that sound with it: no peak goes higher.
constexpr float kHighestPeak = 0.5f;
/// How far a sound's loudness may raise its peaks before they are tamed down to `kHighestPeak`, which keeps a sound
/// with a sharp attack as loud as one without.
constexpr float kTamedPeak = 0.7f;
/// Quick, so that the body of a struck sound keeps its level once its attack has been tamed.
constexpr float kTamingReleaseSeconds = 0.03f;
/// What a sound whose taming took loudness away may be raised by to get it back: more would squash it.
const float kMostExtraGain = DecibelsToGain(4);
constexpr int kTamingAttempts = 4;
constexpr float kCloseEnough = 0.98f;
constexpr float kInaudible = 0.001f;
constexpr float kLowestHertz = 25;
constexpr float kFinalFadeSeconds = 0.02f;
constexpr float kSingleToneSeconds = 0.2f;
constexpr float kSingleToneHertz = 440;

float SecondsAt(const Recipe& recipe, float step) {
    const float beat = std::floor(step / 2);
    const float within = step - beat * 2;
    const float swung = within < 1 ? within * recipe.swing : std::lerp(recipe.swing, 1.f, within - 1);
    return (beat + swung) * 60 / recipe.tempo;
}

Samples RenderTones(const std::vector<Tone>& tones, float hertz, float seconds) {
    Samples samples;
    uint32_t seed = 0;
    for (const Tone& tone : tones)
        MixInto(samples, RenderTone(tone, hertz, seconds, seed += 2), SampleCount(tone.at), 1);
    return samples;
}

const std::vector<int>& ChordAt(const std::vector<Chord>& chords, float step) {
    return std::prev(std::ranges::upper_bound(chords, step, {}, &Chord::start))->keys;
}

Samples RenderLine(const Recipe& recipe, const Line& line) {
    const Phrase phrase = ParsePhrase(line.notes);
    const std::vector<Chord> chords = ParseChords(recipe.chords);
    std::map<std::pair<int, long>, Samples> rendered;
    Samples samples;

    const auto play = [&](const Note& note, float step) {
        const float start = SecondsAt(recipe, step);
        const float seconds = (SecondsAt(recipe, step + note.steps) - start) * line.hold;
        for (int key : note.keys.empty() ? ChordAt(chords, step) : note.keys) {
            // Music repeats itself, so each key is rendered once for each length in milliseconds.
            Samples& sound = rendered[{key, std::lround(seconds * 1000)}];
            if (sound.empty()) sound = RenderTones(line.instrument, KeyToHertz(key + line.transpose), seconds);
            MixInto(samples, sound, SampleCount(line.at + start), note.strength);
        }
    };
    for (float bar : line.bars) {
        for (int round = 0; round < line.times; ++round) {
            const float first = (bar - 1) * kStepsPerBar + static_cast<float>(round) * phrase.steps;
            for (const Note& note : phrase.notes) play(note, first + note.start);
        }
    }
    return samples;
}

/// Gathers lines, each brought to its volume, and puts them in a room.
class Mixdown {
public:
    explicit Mixdown(size_t channels) : _dry(channels) {}

    void Add(const Samples& samples, const Line& line) {
        const float loudness = Loudness(samples);
        if (loudness <= 0) return;
        const float gain = DecibelsToGain(line.volume) / loudness;
        for (size_t side = 0; side < _dry.size(); ++side) {
            MixInto(_dry[side], samples, 0, gain * std::sqrt(side == 0 ? 1 - line.pan : 1 + line.pan));
        }
        MixInto(_intoRoom, samples, 0, gain * line.room);
    }

    Channels Finish(float room, float roomSeconds) && {
        for (size_t side = 0; side < _dry.size(); ++side) {
            MixInto(_dry[side], RoomEchoes(_intoRoom, roomSeconds, side), 0, room);
            Filter offset;
            offset.Tune(kLowestHertz, Filter::kFlat);
            for (float& sample : _dry[side]) sample = offset.Process(sample).high;
        }
        return std::move(_dry);
    }

private:
    Channels _dry;
    Samples _intoRoom;
};

void CloseLoop(Samples& samples, size_t length) {
    for (size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
    samples.resize(length);
}

float LoudnessOf(const Channels& channels) {
    float loudness = 0;
    for (const Samples& channel : channels) loudness = std::max(loudness, Loudness(channel));
    return loudness;
}

float PeakOf(const Channels& channels) {
    float peak = 0;
    for (const Samples& channel : channels) peak = std::max(peak, Peak(channel));
    return peak;
}

/// The sound with its peaks brought down to `kHighestPeak` by a limiter, and the rest of it as it was.
Channels Tamed(const Channels& channels, float gain) {
    const engine::LimiterShape shape{.ceilingDecibels = 20 * std::log10(kHighestPeak),
                                     .releaseSeconds = kTamingReleaseSeconds,
                                     .channels = static_cast<int>(channels.size())};
    engine::Limiter limiter(kSampleRate, shape);
    const size_t width = channels.size();
    const size_t frames = channels.front().size();
    // With room at the end for what the limiter holds back.
    std::vector<float> interleaved((frames + limiter.delayFrames()) * width);
    for (size_t frame = 0; frame < frames; ++frame) {
        for (size_t side = 0; side < width; ++side) interleaved[frame * width + side] = channels[side][frame] * gain;
    }
    limiter.Process(interleaved);
    Channels tamed(width, Samples(frames));
    for (size_t frame = 0; frame < frames; ++frame) {
        for (size_t side = 0; side < width; ++side) {
            tamed[side][frame] = interleaved[(frame + limiter.delayFrames()) * width + side];
        }
    }
    return tamed;
}

/// Brings the sound to its loudness, as far as `kTamedPeak` allows, and then tames its peaks. Where taming has
/// taken loudness away, as from a sound whose peaks last, the sound goes into the limiter louder, within bounds.
/// A loop is only scaled: a limiter would leave its end unlike its start.
void Level(Channels& channels, float decibels, bool isLoop) {
    const float loudness = LoudnessOf(channels);
    const float peak = PeakOf(channels);
    if (!(loudness > kInaudible)) throw std::invalid_argument("the recipe is silent");
    const float gain = std::min(DecibelsToGain(decibels) / loudness, (isLoop ? kHighestPeak : kTamedPeak) / peak);
    if (peak * gain <= kHighestPeak) {
        for (Samples& channel : channels) Amplify(channel, gain);
        return;
    }
    const float wanted = loudness * gain;
    float extra = 1;
    Channels tamed = Tamed(channels, gain);
    for (int attempt = 0; attempt < kTamingAttempts && LoudnessOf(tamed) < wanted * kCloseEnough; ++attempt) {
        extra = std::min(extra * wanted / LoudnessOf(tamed), kMostExtraGain);
        tamed = Tamed(channels, gain * extra);
    }
    channels = std::move(tamed);
}

void TrimTail(Channels& channels) {
    size_t length = channels.front().size();
    const auto isAudible = [&](const Samples& channel) { return std::abs(channel[length - 1]) > kInaudible; };
    while (length > 1 && std::ranges::none_of(channels, isAudible)) --length;

    const size_t fade = std::min(length, SampleCount(kFinalFadeSeconds));
    for (Samples& channel : channels) {
        channel.resize(length);
        for (size_t i = 0; i < fade; ++i) channel[length - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
    }
}

}  // namespace

Channels Synthesise(const Recipe& recipe) {
    const bool isStereo = std::ranges::any_of(recipe.lines, [](const Line& line) { return line.pan != 0; });
    Mixdown mixdown(isStereo ? 2 : 1);
    mixdown.Add(RenderTones(recipe.tones, kSingleToneHertz, kSingleToneSeconds), Line{});
    for (const Line& line : recipe.lines) mixdown.Add(RenderLine(recipe, line), line);
    Channels channels = std::move(mixdown).Finish(recipe.room, recipe.roomSeconds);

    if (recipe.loopBars > 0) {
        const size_t length = SampleCount(SecondsAt(recipe, static_cast<float>(recipe.loopBars * kStepsPerBar)));
        for (Samples& channel : channels) CloseLoop(channel, length);
    }
    Level(channels, recipe.level, recipe.loopBars > 0);
    if (recipe.loopBars == 0) TrimTail(channels);
    return channels;
}

}  // namespace glitzway::content::sounds
