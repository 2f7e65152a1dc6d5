#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <span>
#include <thread>

namespace glitzway::engine {

/// The machine's sound output, fed from a thread of its own with a stereo mix that a function makes a piece at a time,
/// so that a frame that the game takes long over does not starve it. It keeps only a few pieces queued, which is all
/// the delay it adds, and a piece more each time that the output finds them gone, on a machine too busy to wake the
/// thread in time. Paused, it asks for nothing.
class Speakers {
public:
    /// Fills its span with left and right samples in turn. It is called from the speakers' thread.
    using Mix = std::function<void(std::span<float>)>;

    /// None when the machine has no sound output.
    static std::unique_ptr<Speakers> Open(int sampleRate, Mix mix);
    ~Speakers();

    void SetPaused(bool paused);

private:
    struct Output;

    Speakers(std::unique_ptr<Output> output, int sampleRate, Mix mix);
    void Feed(int sampleRate);

    std::unique_ptr<Output> _output;
    Mix _mix;
    std::atomic<bool> _isClosing = false;
    std::jthread _feeder;
};

}  // namespace glitzway::engine
