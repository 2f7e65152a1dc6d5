#pragma once

#include <string_view>

#include "content/source/node.h"
#include "content/source/scope.h"

namespace glitzway::content {

/// Fills in every `$name` and `$(expression)` of a text. One that makes up the whole text keeps its type; others
/// are printed. `$$` is a dollar sign, and so is a `$` before anything else. Throws `SourceError` at `where`.
///
/// An expression has numbers, 'texts', names, `a.field`, `a[index]`, the functions of functions.h and, from the
/// loosest to the tightest: `or`, `and`, `not`, comparisons, `+ -`, `* / %`. The remainder is never negative for
/// a positive divisor. `if(condition, a, b)`, `and` and `or` work out only the side that they need.
Node Substitute(std::string_view text, const Scope& scope, const Location& where);

}  // namespace glitzway::content
