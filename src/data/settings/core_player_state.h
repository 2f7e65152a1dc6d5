#pragma once

#include "engine/scene/behaviour.h"

namespace glitzway::data {

/// Markers that a scene may carry. They hold nothing: the player's state lives in the models.
class CorePlayerStateData : public engine::Behaviour {};
class CorePlayerStateModel : public engine::Behaviour {};

}  // namespace glitzway::data
