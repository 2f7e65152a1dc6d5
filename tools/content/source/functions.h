#pragma once

#include <string_view>

#include "content/source/node.h"

namespace glitzway::content {

/// The functions of an expression:
///
///     sin cos                of degrees
///     sqrt pow floor ceil round abs min max clamp lerp
///     noise(a, ...)          in 0..1, always the same for the same arguments
///     pick(list, a, ...)     the item that this noise chooses
///     len(list)   text(value)   pad(number, digits)
///
/// Throws `SourceError` at `where`.
Node::Value CallFunction(std::string_view name, const Node::List& arguments, const Location& where);

}  // namespace glitzway::content
