#pragma once

#include <filesystem>

#include "content/source/node.h"

namespace glitzway::content {

/// Reads a YAML file as it is written. A plain scalar is a number, true, false or nothing when it looks like one;
/// a quoted one is always text. A value in a map takes the line of its key. Throws `SourceError`.
Node ReadYaml(const std::filesystem::path& file);

}  // namespace glitzway::content
