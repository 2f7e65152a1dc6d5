/*
 * Plays clips through a pool of audio sources, kept as slots for each layer. Play picks a slot,
 * gives it the clip and starts it. A timed sound is a looping clip whose slot also has an end
 * time, which Update compares with the game time. Slots are added when none fits and are not
 * removed.
 */
#include "presentation/sound/sound_manager_player.h"

#include <algorithm>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/resources/resources.h"

namespace glitzway::presentation {

void SoundManagerPlayer::Update() {
    for (SoundLayer layer : kSoundLayers) {
        for (SoundManagerClip& slot : _layers[layer]) {
            // A paused slot is passed over, as the next test would take its silent source for one
            // that has ended and clear its end time.
            if (!slot.playUntil || slot.isPaused) continue;
            // A timed clip is started as a loop and does not run out by itself, so a source found
            // silent before its end was stopped by other means; its end time is cleared too.
            if (*slot.playUntil >= engine::Time::time() && slot.source->isPlaying()) continue;
            slot.source->Stop();
            slot.playUntil.reset();
        }
    }
}

void SoundManagerPlayer::PlaySound(const std::string& clipPath, SoundLayer layer, bool isLooping) {
    Play(clipPath, layer, isLooping);
}

void SoundManagerPlayer::PlayTimedSound(const std::string& clipPath, SoundLayer layer, float timeToPlay) {
    auto running =
        std::ranges::find_if(_layers[layer], [&](const auto& slot) { return slot.playUntil && slot.path == clipPath; });
    // Both branches yield a reference to the stored slot, so the end time set below lands in the
    // pool and not in a copy.
    SoundManagerClip& slot = running != _layers[layer].end() ? *running : Play(clipPath, layer, true);
    // Asked for at time 10 with 3 seconds, the clip ends at 13; asked for again at 12, it plays on
    // without a restart until 15.
    slot.playUntil = engine::Time::time() + timeToPlay;
}

// Compares what follows the last slash: "Sounds/general_button" matches "general_button". In a
// path without a slash, rfind gives npos, which plus 1 wraps to 0, so the whole path is compared.
bool SoundManagerPlayer::IsPlaying(const std::string& clipName, SoundLayer layer) const {
    return std::ranges::any_of(_layers[layer], [&](const SoundManagerClip& slot) {
        return slot.source->isPlaying() && slot.path.substr(slot.path.rfind('/') + 1) == clipName;
    });
}

void SoundManagerPlayer::StartAllSoundsOnLayer(SoundLayer layer) {
    for (SoundManagerClip& slot : _layers[layer]) slot.source->Play();
}

void SoundManagerPlayer::StopAllSoundsOnLayer(SoundLayer layer) {
    for (SoundManagerClip& slot : _layers[layer]) slot.source->Stop();
}

void SoundManagerPlayer::MuteLayer(SoundLayer layer, bool mute) {
    for (SoundManagerClip& slot : _layers[layer]) slot.source->SetMute(mute);
}

void SoundManagerPlayer::PauseSoundsOnLayer(SoundLayer layer) {
    for (SoundManagerClip& slot : _layers[layer]) {
        // Marks just the sources that were sounding, so that the unpause does not replay clips
        // that had already ended. A second pause in a row leaves the earlier marks in place.
        if (!slot.source->isPlaying()) continue;
        slot.isPaused = true;
        slot.source->Pause();
    }
}

void SoundManagerPlayer::UnPauseSoundsOnLayer(SoundLayer layer) {
    for (SoundManagerClip& slot : _layers[layer]) {
        if (std::exchange(slot.isPaused, false)) slot.source->Play();
    }
}

SoundManagerPlayer::SoundManagerClip& SoundManagerPlayer::Play(const std::string& clipPath, SoundLayer layer,
                                                               bool isLooping) {
    SoundManagerClip& slot = FindFreeAudioSource(layer, clipPath);
    // A slot taken over for another clip has to lose its old end time, or Update would cut the new
    // clip short.
    if (slot.path != clipPath) slot.playUntil.reset();
    slot.path = clipPath;
    slot.source->SetClip(engine::Resources::Load<engine::AudioClip>(clipPath));
    slot.source->SetLoop(isLooping);
    slot.source->Play();
    return slot;
}

// Tries the first slot that is neither playing nor paused, then one that already holds this path,
// and adds a source when both searches fail. The reference returned is good until the layer's
// vector next grows, so callers use it at once and do not store it.
SoundManagerPlayer::SoundManagerClip& SoundManagerPlayer::FindFreeAudioSource(SoundLayer layer,
                                                                              const std::string& clipPath) {
    std::vector<SoundManagerClip>& slots = _layers[layer];
    auto slot =
        std::ranges::find_if(slots, [](const auto& each) { return !each.source->isPlaying() && !each.isPaused; });
    if (slot == slots.end()) slot = std::ranges::find(slots, clipPath, &SoundManagerClip::path);
    if (slot != slots.end()) return *slot;

    engine::Ref<engine::AudioSource> source = gameObject().AddComponent<engine::AudioSource>();
    source->playOnAwake = false;
    SetAudioGroup(*source, layer);
    return slots.emplace_back(source);
}

// Routes a new source to the first mixer group that matches the layer's name. Without the mixer or
// such a group the source keeps the output it has. Once is enough, as a slot stays on its layer.
void SoundManagerPlayer::SetAudioGroup(engine::AudioSource& source, SoundLayer layer) {
    auto masterMixer = engine::Resources::Load<engine::AudioMixer>("ZefoMasterMixer");
    if (!masterMixer) return;
    std::vector<engine::AudioMixerGroup> groups = masterMixer->FindMatchingGroups(engine::EnumName(layer));
    if (groups.empty()) return;
    engine::LogInfo("SetAudioGroup to: {}", groups.front().name);
    source.SetOutputGroup(groups.front());
}

}  // namespace glitzway::presentation
