#include "engine/platform/time_slices.h"

#include <cstdio>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <utility>

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/utsname.h>

namespace glitzway::engine {
namespace {

/// The calling thread's slice in nanoseconds, as the system shows it, if it does.
std::optional<long> SliceOfThisThread() {
    std::ifstream file("/proc/thread-self/sched");
    for (std::string line; std::getline(file, line);) {
        if (line.starts_with("se.slice")) return std::stol(line.substr(line.find(':') + 1));
    }
    return std::nullopt;
}

/// Linux keeps a slice of a thread's own from 6.12 on.
bool KernelKeepsSlices() {
    utsname system{};
    int major = 0, minor = 0;
    return uname(&system) == 0 && std::sscanf(system.release, "%d.%d", &major, &minor) == 2 &&
           std::pair(major, minor) >= std::pair(6, 12);
}

TEST(TimeSlices, AreShortForTheThreadAndThoseItStartsAndKeepItsNiceValue) {
    std::optional<long> before, after, started;
    int nice = 0;
    // In a thread of its own, so that the test's own threads keep their slices.
    std::thread([&] {
        // On Linux the nice value is the calling thread's; raising it needs no privilege.
        ASSERT_EQ(setpriority(PRIO_PROCESS, 0, 3), 0);
        before = SliceOfThisThread();
        AskForShortTimeSlices();
        after = SliceOfThisThread();
        nice = getpriority(PRIO_PROCESS, 0);
        std::thread([&] { started = SliceOfThisThread(); }).join();
    }).join();
    EXPECT_EQ(nice, 3);
    if (!before || !KernelKeepsSlices()) GTEST_SKIP() << "this system keeps no slice of a thread's own, or shows none";
    EXPECT_LT(*after, *before);
    EXPECT_EQ(started, after);
}

}  // namespace
}  // namespace glitzway::engine
