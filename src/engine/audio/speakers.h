#pragma once

#include <functional>
#include <memory>
#include <span>

namespace glitzway::engine {

/// The machine's sound output, which asks a function for the stereo mix a piece at a time from a thread of its own,
/// so that a frame that the game takes long over does not starve it. It holds a piece of about 12 ms, which with what
/// the machine's sound server keeps is all the delay it adds. Paused, it asks for nothing.
class Speakers {
public:
    /// Fills its span with left and right samples in turn. It is called from the speakers' thread.
    using Mix = std::function<void(std::span<float>)>;

    /// None when the machine has no sound output.
    static std::unique_ptr<Speakers> Open(int sampleRate, Mix mix);
    ~Speakers();

    void SetPaused(bool paused);

private:
    explicit Speakers(Mix mix);
    static void Fill(void* speakers, unsigned char* bytes, int length);

    Mix _mix;
    unsigned _output = 0;
};

}  // namespace glitzway::engine
