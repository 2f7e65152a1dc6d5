#pragma once

namespace glitzway::engine {

/// A frame is short bursts of work on many threads: the main loop's, the software rasterizer's, the mixer's. On a busy
/// machine each woken thread waits for whatever runs on its core to use up its time slice, some 3 ms, and a frame
/// whose threads wait a few times over misses its moment. A short slice lets a woken thread run sooner, with no more
/// of the processor than its fair share. This asks for one for the calling thread and every thread it starts
/// afterwards, so it comes before the window and the sound. Where the system cannot, or the process was started with
/// another scheduling policy, nothing changes.
void AskForShortTimeSlices();

}  // namespace glitzway::engine
