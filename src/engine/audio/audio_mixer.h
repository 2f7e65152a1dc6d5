#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/resources/asset.h"

namespace glitzway::engine {

struct AudioMixerGroup {
    std::string name;
    float volume = 1;

    void Describe(Fields& fields);
};

/// Named groups that audio sources play through, each with its own volume.
class AudioMixer : public Asset {
public:
    void Describe(Fields& fields) override;

    /// Those whose name holds `part`, in their order.
    std::vector<AudioMixerGroup> FindMatchingGroups(std::string_view part) const;

private:
    std::vector<AudioMixerGroup> _groups;
};

}  // namespace glitzway::engine
