/*
 * Ties the mixer's groups to named fields and looks groups up by a part of their name.
 */
#include "engine/audio/audio_mixer.h"

#include "engine/base/text.h"
#include "engine/types/fields.h"

namespace glitzway::engine {

void AudioMixerGroup::Describe(Fields& fields) {
    fields("name", name);
    fields("volume", volume);
}

void AudioMixer::Describe(Fields& fields) {
    fields("groups", _groups);
}

std::vector<AudioMixerGroup> AudioMixer::FindMatchingGroups(std::string_view part) const {
    std::vector<AudioMixerGroup> matching = _groups;
    // This thins out a copy, so changing a returned group does not reach the mixer.
    std::erase_if(matching, [&](const AudioMixerGroup& group) { return !Contains(group.name, part); });
    return matching;
}

}  // namespace glitzway::engine
