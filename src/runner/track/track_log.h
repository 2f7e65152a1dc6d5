/*
 * Writes a line to the info log behind a bold red prefix.
 */
#pragma once

#include <string_view>

#include "engine/base/log.h"

namespace glitzway::runner {

inline void LogTrack(std::string_view line) {
    engine::LogInfo("<color=red><b>Track:</b></color> {}", line);
}

}  // namespace glitzway::runner
