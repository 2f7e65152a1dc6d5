#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "engine/audio/sound_bank.h"
#include "engine/audio/voice.h"

namespace glitzway::engine {

/// Plays sound events on a fixed number of voices. When all are taken, the oldest sound gives way.
class EffectPlayer {
public:
    /// Answers the voice that plays it.
    const Voice& Play(const SoundEvent& event, float volume, float pitch);
    /// Stops all but the events that ignore a pause.
    void StopForPause();
    int CountPlaying(const SoundEvent& event) const;

    void SetBusMuted(std::string_view bus, bool muted);
    bool IsBusMuted(std::string_view bus) const { return _mutedBuses.contains(bus); }
    /// Silences every bus and leaves their own switches as they are.
    void SetSilenced(bool silenced);

private:
    struct Slot {
        Voice voice;
        const SoundEvent* event = nullptr;
        float volume = 1;
        std::uint64_t order = 0;
    };
    struct History {
        std::shared_ptr<AudioClip> clip;
        std::size_t plays = 0;
    };

    Slot& SlotFor(const SoundEvent& event);
    float GainOf(const Slot& slot) const;
    void ApplyGains();

    std::array<Slot, 20> _slots;
    std::map<const SoundEvent*, History> _history;
    std::set<std::string, std::less<>> _mutedBuses;
    std::uint64_t _started = 0;
    bool _isSilenced = false;
};

}  // namespace glitzway::engine
