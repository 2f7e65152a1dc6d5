#pragma once

#include <memory>
#include <string>

#include "engine/graphics/sprite.h"
#include "engine/ui/drawing/image.h"

namespace glitzway::screens {

/// One friend as the next-friend indicator shows them: their best score on the level, and their picture.
struct FriendScoreData {
    /// -1 until a score is known.
    int score = -1;
    std::shared_ptr<engine::Sprite> sprite;
    /// Where the picture comes from; empty until known.
    std::string url;
};

}  // namespace glitzway::screens
