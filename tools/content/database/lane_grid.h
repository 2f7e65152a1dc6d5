#pragma once

#include "engine/types/json.h"
#include "runner/track/track_config.h"

namespace glitzway::content {

/// A segment drawn as three lines of text, one for each lane, with a character for each unit of its length. The
/// content's README describes the form. Throws `engine::ContentError` at the line that is wrong.
runner::TrackSegmentConfigData ReadLaneGrid(const engine::Json& row);

/// A scenery set given as one floor tile, its count, and props with a position and a turn.
runner::ScenerySetConfigData ReadScenerySet(const engine::Json& row);

}  // namespace glitzway::content
