/*
 * Plays each event on one slot of a fixed set. The slot remembers the event and the volume asked
 * for, from which its gain is worked out again whenever a mute changes. Events are told apart by
 * address, so they must stay in place for as long as the player refers to them.
 */
#include "engine/audio/effect_player.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/audio/audio_clip.h"
#include "engine/resources/resources.h"

namespace glitzway::engine {

const Voice& EffectPlayer::Play(const SoundEvent& event, float volume, float pitch) {
    History& history = _history[&event];
    if (!history.clip) history.clip = Resources::Load<AudioClip>(event.clip);
    // Variations are in semitones and taken in turn: with 0 and 12, plays alternate between the
    // pitch asked for and twice that.
    if (!event.variations.empty()) pitch *= std::exp2(event.variations[history.plays % event.variations.size()] / 12);
    ++history.plays;

    Slot& slot = SlotFor(event);
    slot.event = &event;
    slot.volume = volume;
    slot.order = ++_started;
    // `GainOf` reads the slot's event and volume, so both are set before this.
    slot.voice.Start(history.clip, {GainOf(slot), pitch});
    return slot.voice;
}

void EffectPlayer::StopForPause() {
    for (Slot& slot : _slots) {
        if (slot.event && !slot.event->ignoresPause) slot.voice.Stop();
    }
}

int EffectPlayer::CountPlaying(const SoundEvent& event) const {
    const auto playsIt = [&](const Slot& slot) { return slot.event == &event && slot.voice.isPlaying(); };
    return static_cast<int>(std::ranges::count_if(_slots, playsIt));
}

void EffectPlayer::SetBusMuted(std::string_view bus, bool muted) {
    if (muted) {
        _mutedBuses.emplace(bus);
    } else {
        _mutedBuses.erase(std::string(bus));
    }
    ApplyGains();
}

void EffectPlayer::SetSilenced(bool silenced) {
    _isSilenced = silenced;
    ApplyGains();
}

EffectPlayer::Slot& EffectPlayer::SlotFor(const SoundEvent& event) {
    const bool isAtLimit = CountPlaying(event) >= event.voices;
    return *std::ranges::min_element(_slots, {}, [&](const Slot& slot) {
        const bool isSuitable = isAtLimit ? slot.event == &event && slot.voice.isPlaying() : slot.voice.isStopped();
        // False sorts before true, so the oldest suitable slot wins, or the oldest of all if none
        // is suitable. With a limit of 2 and the event playing in slots of order 5 and 9, a third
        // play takes over the one of order 5.
        return std::pair(!isSuitable, slot.order);
    });
}

float EffectPlayer::GainOf(const Slot& slot) const {
    return _isSilenced || IsBusMuted(slot.event->bus) ? 0 : slot.volume;
}

void EffectPlayer::ApplyGains() {
    for (Slot& slot : _slots) {
        // The slot does not store the pitch, so it is taken back from the voice, variation
        // included.
        if (slot.event) slot.voice.Adjust({GainOf(slot), slot.voice.playback().pitch});
    }
}

}  // namespace glitzway::engine
