#pragma once

#include "engine/events/signal.h"
#include "engine/types/enum_names.h"

namespace glitzway::screens {

/// The unlock queue found nothing more to reveal.
struct NoUnlocksOrFinishedAllUnlocks : engine::Signal<> {};
/// A reveal has closed, after asking the queue for the next one. Shops refresh on it.
struct UnlockScreenCompletedSignal : engine::Signal<> {};

/// The kinds of reveal.
enum class UnlockType { UPGRADE, CHARACTER, GIFT, COMMON_BOX, RARE_BOX };
inline void DescribeEnum(engine::EnumNames<UnlockType>& names) {
    names.InOrder({"UPGRADE", "CHARACTER", "GIFT", "COMMON_BOX", "RARE_BOX"});
}

}  // namespace glitzway::screens
