#pragma once

#include <string>
#include <vector>

#include "engine/resources/asset.h"

namespace glitzway::presentation {

/// The names of clips under "Sounds/", of which one is drawn each time.
using SoundList = std::vector<std::string>;

/// Which clips the framework's widgets play.
struct SoundMapping : engine::Asset {
    /// "CustomSoundMapping" if there is one, else "SoundMapping", else these defaults.
    static const SoundMapping& Map();
    /// Empty for an empty list.
    static std::string GetSoundClipPathForEventType(const SoundList& soundList);

    void Describe(engine::Fields& fields) override;

    SoundList GeneralButtonClick{"general_button"};
    SoundList MenuSlideIn{"menu_slide_in"};
    SoundList MenuSlideOut{"menu_slide_out"};
    SoundList MatchStart{"match_start"};
    SoundList MatchEndList{"match_start"};
};

}  // namespace glitzway::presentation
