#pragma once

#include "engine/base/temp_folder.h"

namespace glitzway::tests {

using engine::TempFolder;

}  // namespace glitzway::tests
