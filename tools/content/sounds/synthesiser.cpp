#include "content/sounds/synthesiser.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <stdexcept>
#include <utility>

#include "content/sounds/filter.h"
#include "content/sounds/room.h"

namespace glitzway::content::sounds {
namespace {

/// Leaves room for other sounds on top.
constexpr float kHighestPeak = 0.7f;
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

void Level(Channels& channels, float decibels) {
    float loudness = 0;
    float peak = 0;
    for (const Samples& channel : channels) {
        loudness = std::max(loudness, Loudness(channel));
        peak = std::max(peak, Peak(channel));
    }
    if (!(loudness > kInaudible)) throw std::invalid_argument("the recipe is silent");
    for (Samples& channel : channels)
        Amplify(channel, std::min(DecibelsToGain(decibels) / loudness, kHighestPeak / peak));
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
    Level(channels, recipe.level);
    if (recipe.loopBars == 0) TrimTail(channels);
    return channels;
}

}  // namespace glitzway::content::sounds
