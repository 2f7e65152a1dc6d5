#pragma once

#include <memory>

#include "engine/base/color.h"
#include "engine/base/math.h"
#include "engine/base/object.h"
#include "engine/graphics/bitmap.h"

namespace glitzway::engine {

class Camera;

struct FrameStatistics {
    int triangles = 0;
    int drawCalls = 0;
};

/// Draws the game with OpenGL ES 3.0: every camera in order of depth, then the overlays. It owns everything on the
/// GPU, so the context must be current for as long as it lives, and the game steps just as well without one.
/// A frame to be read back or multisampled is drawn into buffers of its own; without a GPU, a window's frame goes
/// straight into the window's buffers, so that a software driver rasterizes it in one go, with no copy or wait.
class FrameRenderer : public Object {
public:
    /// Throws when the driver cannot compile the shaders.
    FrameRenderer();
    ~FrameRenderer() override;

    /// The renderer that draws the running engine, once it has drawn a frame of it.
    static FrameRenderer* current();
    /// False under a software driver, where multisampling costs more than a frame can afford.
    bool hasGpu() const;

    /// Draws a frame of the screen's present size, after the pictures that cameras asked for before the first frame.
    void Draw(bool multisample);
    /// Draws it straight into that part of a window of `window` pixels, which must have a depth buffer, with black
    /// around it.
    void DrawIntoWindow(const Rect& part, Vec2 window);
    /// Draws one camera into its target texture.
    void DrawToTexture(const Camera& camera);
    /// Copies the last frame into the window with its lower left corner at (x, y), and black around it.
    void Present(int x, int y);
    /// Fills that part of the window with one colour, and black around it. It needs no renderer, only the context,
    /// and compiles and uploads nothing.
    static void FillWindow(const Rect& part, Color color);
    /// Waits until the driver has drawn all that it was given.
    void Finish();
    Bitmap ReadPixels();

    /// Of the last frame.
    FrameStatistics statistics() const;

private:
    void DrawAwaitingFirstFrame();

    struct Gpu;
    std::unique_ptr<Gpu> _gpu;
};

}  // namespace glitzway::engine
