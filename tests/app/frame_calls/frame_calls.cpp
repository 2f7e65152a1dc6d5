// Preloaded into the game: counts, for each frame shown, the calls that make a software driver stop and rasterize
// what it has been given before the frame is whole: a switch to a framebuffer other than the window's, a copy
// between framebuffers, a read-back and a wait. Writes the most that any frame from FRAME_CALLS_FROM on made, one
// `name=count` a line, to FRAME_CALLS_FILE when the process ends.
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>

#include <dlfcn.h>

namespace {

enum Call { kOwnFramebuffer, kCopy, kReadBack, kWait, kCalls };
constexpr std::array<const char*, kCalls> kNames{"own_framebuffer", "copy", "read_back", "wait"};

std::array<int, kCalls> thisFrame{}, most{};
int frames = 0;

int FirstCounted() {
    const char* from = std::getenv("FRAME_CALLS_FROM");
    return from ? std::atoi(from) : 0;
}

template <class Function>
Function Next(const char* name) {
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

struct Report {
    ~Report() {
        const char* file = std::getenv("FRAME_CALLS_FILE");
        std::FILE* out = file ? std::fopen(file, "w") : nullptr;
        if (!out) return;
        std::fprintf(out, "frames=%d\n", frames - FirstCounted());
        for (int call = 0; call < kCalls; ++call) std::fprintf(out, "%s=%d\n", kNames[call], most[call]);
        std::fclose(out);
    }
} report;

}  // namespace

extern "C" {

void glBindFramebuffer(unsigned target, unsigned framebuffer) {
    if (framebuffer != 0) ++thisFrame[kOwnFramebuffer];
    Next<void (*)(unsigned, unsigned)>("glBindFramebuffer")(target, framebuffer);
}

void glBlitFramebuffer(int x0, int y0, int x1, int y1, int toX0, int toY0, int toX1, int toY1, unsigned mask,
                       unsigned filter) {
    ++thisFrame[kCopy];
    Next<void (*)(int, int, int, int, int, int, int, int, unsigned, unsigned)>("glBlitFramebuffer")(
        x0, y0, x1, y1, toX0, toY0, toX1, toY1, mask, filter);
}

void glReadPixels(int x, int y, int width, int height, unsigned format, unsigned type, void* pixels) {
    ++thisFrame[kReadBack];
    Next<void (*)(int, int, int, int, unsigned, unsigned, void*)>("glReadPixels")(x, y, width, height, format, type,
                                                                                  pixels);
}

void glFinish() {
    ++thisFrame[kWait];
    Next<void (*)()>("glFinish")();
}

void SDL_GL_SwapWindow(void* window) {
    Next<void (*)(void*)>("SDL_GL_SwapWindow")(window);
    if (frames++ >= FirstCounted()) {
        for (int call = 0; call < kCalls; ++call) most[call] = std::max(most[call], thisFrame[call]);
    }
    thisFrame = {};
}
}
