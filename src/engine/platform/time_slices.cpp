#include "engine/platform/time_slices.h"

#include <cstdint>

#include <sched.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace glitzway::engine {
namespace {

/// Long enough for a rasterizer thread's share of a frame's tiles to run in one or two slices.
constexpr std::uint64_t kSliceNanoseconds = 500'000;

/// The system's record of how a thread is scheduled, as its calls take it. For an ordinary thread, `runtime` is the
/// length of its slice, or 0 for the default.
struct SchedulingAttributes {
    std::uint32_t size = sizeof(SchedulingAttributes);
    std::uint32_t policy = 0;
    std::uint64_t flags = 0;
    std::int32_t nice = 0;
    std::uint32_t priority = 0;
    std::uint64_t runtime = 0;
    std::uint64_t deadline = 0;
    std::uint64_t period = 0;
};

}  // namespace

void AskForShortTimeSlices() {
#if defined(SYS_sched_getattr) && defined(SYS_sched_setattr)
    // The C library wraps neither call; a kernel without them answers ENOSYS, one older than short slices ignores it.
    SchedulingAttributes attributes;
    if (syscall(SYS_sched_getattr, 0, &attributes, sizeof attributes, 0) != 0) return;
    if (attributes.policy != SCHED_OTHER) return;
    // Only the slice changes: the nice value, and so what the player chose, stays.
    attributes.size = sizeof attributes;
    attributes.runtime = kSliceNanoseconds;
    syscall(SYS_sched_setattr, 0, &attributes, 0);
#endif
}

}  // namespace glitzway::engine
