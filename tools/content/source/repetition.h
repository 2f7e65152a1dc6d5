#pragma once

#include <functional>

#include "content/source/node.h"
#include "content/source/scope.h"

namespace glitzway::content {

/// Calls `body` once for each round of a `repeat`, with that round's names added to `scope`:
///
///     3                                       $i is 0, 1, 2
///     {count: 3, as: x, from: 1, step: 2}     $x is 1, 3, 5
///     {each: [a, b], as: item, index: i}      the fields of an item that is a map become names too
void ForEachRound(const Node& repeat, const Scope& scope, const std::function<void(const Scope&)>& body);

}  // namespace glitzway::content
