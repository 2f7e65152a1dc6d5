#pragma once

namespace glitzway::util {

/// How an object or an array of elements has changed.
enum class CollectionAction { Add, Move, Remove, Replace, Reset };

}  // namespace glitzway::util
