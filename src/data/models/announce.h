#pragma once

#include "engine/base/log.h"

namespace glitzway::data {

/// Dispatches a signal that comes before a save. A listener that throws is reported, and the save still happens.
template <class Signal, class... Args>
void Announce(Signal& signal, const Args&... args) {
    engine::Guarded(signal.typeName(), [&] { signal.Dispatch(args...); });
}

}  // namespace glitzway::data
