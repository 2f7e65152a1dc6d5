#include "engine/graphics/frame_renderer.h"

#include <array>
#include <optional>
#include <string_view>

#include "engine/base/statics.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/gl/picture_painter.h"
#include "engine/input/screen.h"

namespace glitzway::engine {
namespace {

constexpr std::array<std::string_view, 3> kSoftwareDrivers{"llvmpipe", "softpipe", "SwiftShader"};
/// A second of frames.
constexpr int kFramesOfMotion = 60;

struct CurrentRenderer {
    Ref<FrameRenderer> renderer;
};

/// Without `color`, clears only the depth. The stencil, unused, is cleared with it, so that a driver that keeps the two
/// together writes them in one go, with no need to read what it keeps.
void ClearToBlack(bool color = true) {
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClearColor(0, 0, 0, 1);
    glClear((color ? GL_COLOR_BUFFER_BIT : 0) | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

/// Paints black the strips of a window of `whole` pixels that `part` of it leaves out.
void ClearAround(const Rect& part, Vec2 whole) {
    const std::array<Rect, 4> strips{
        Rect{{0, 0}, {part.min().x, whole.y}}, Rect{{part.max().x, 0}, {whole.x - part.max().x, whole.y}},
        Rect{{0, 0}, {whole.x, part.min().y}}, Rect{{0, part.max().y}, {whole.x, whole.y - part.max().y}}};
    glEnable(GL_SCISSOR_TEST);
    for (const Rect& strip : strips) {
        if (strip.size.x <= 0 || strip.size.y <= 0) continue;
        glScissor(GLint(strip.position.x), GLint(strip.position.y), GLsizei(strip.size.x), GLsizei(strip.size.y));
        glClear(GL_COLOR_BUFFER_BIT);
    }
    glDisable(GL_SCISSOR_TEST);
}

}  // namespace

struct FrameRenderer::Gpu {
    /// Clears `target`, and the rest of a `window` of that many pixels that it is part of, then draws every camera
    /// and the overlays into it. The overlays' steady part may come from the picture that the painter keeps of it.
    void Paint(const gl::RenderTarget& target, std::optional<Vec2> window = std::nullopt);
    /// Clears `target` as `Paint` does, then draws every camera: into its texture, and unless only `intoTextures`,
    /// onto `target`. When `overlaysOver`, all the overlays follow on `target`, and may hide some of a still picture.
    void PaintCameras(const gl::RenderTarget& target, std::optional<Vec2> window, bool intoTextures = false,
                      bool overlaysOver = false);
    /// Whether the first camera that paints into `target` paints its sky over all of it, leaving no colour to clear.
    bool SkyFills(const gl::RenderTarget& target) const;
    /// The still camera that alone paints onto `target`, all of it, if there is one.
    const Camera* StillFilling(const gl::RenderTarget& target) const;
    /// Whether the cameras that paint on the screen have looked from elsewhere, or come or gone, in every frame of the
    /// last second: a run's, where a map's comes to rest as it eases to a level.
    bool WorldKeepsMoving();

    gl::PicturePainter painter;
    std::optional<gl::RenderTarget> screen{std::in_place, 1, 1, false};
    std::optional<gl::RenderTarget> window;
    std::vector<Ref<Camera>> cameras;
    /// Of the cameras that paint on the screen, in this frame and the last, and for how many frames on end they moved.
    std::vector<Mat4> views, lastViews;
    int framesMoving = 0;
    FrameStatistics lastFrame;
    std::optional<bool> hasGpu;
};

void FrameRenderer::Gpu::Paint(const gl::RenderTarget& target, std::optional<Vec2> window) {
    using Use = gl::PicturePainter::Keeping::Use;
    painter.BeginFrame(target.size());
    Camera::ListAll(cameras);
    // A multisampled frame keeps nothing: a picture of one sample a pixel would lose its smooth edges.
    const gl::PicturePainter::Keeping keeping = painter.PlanKept(target.multisampled() ? nullptr : StillFilling(target),
                                                                 !target.multisampled(), WorldKeepsMoving());
    using Part = gl::PicturePainter::Part;
    if (keeping.use == Use::None) {
        PaintCameras(target, window, false, true);
    } else {
        if (keeping.use == Use::Take) {
            const gl::RenderTarget& kept = painter.KeptTarget();
            PaintCameras(kept, std::nullopt);
            painter.PaintOverlays(kept, Part::Kept);
        } else {
            PaintCameras(target, window, true);
        }
        // The kept picture fills the screen: only the depth under it is cleared.
        target.Bind();
        ClearToBlack(false);
        if (window) ClearAround({Vec2(target.origin()), target.size()}, *window);
        painter.ShowKept(target);
    }
    painter.PaintOverlays(target, Part::Before);
    if (keeping.layer != Use::None) {
        if (keeping.layer == Use::Take) painter.TakeLayer();
        painter.ShowLayer(target);
        painter.PaintOverlays(target, Part::After);
    }
    lastFrame = painter.statistics();
}

void FrameRenderer::Gpu::PaintCameras(const gl::RenderTarget& target, std::optional<Vec2> window, bool intoTextures,
                                      bool overlaysOver) {
    if (!intoTextures) {
        target.Bind();
        const bool sky = SkyFills(target);
        ClearToBlack(!sky);
        if (sky && window) ClearAround({Vec2(target.origin()), target.size()}, *window);
    }
    // A still camera may take the overlays' veil into its picture only if no other camera paints after it.
    auto lastOnScreen = std::ranges::find_if(cameras.rbegin(), cameras.rend(),
                                             [](const Ref<Camera>& camera) { return !camera->targetTexture; });
    for (const Ref<Camera>& camera : cameras) {
        if (camera->targetTexture) {
            painter.PaintCamera(*camera, painter.TargetOf(*camera->targetTexture));
        } else if (!intoTextures && !painter.screenCovered()) {
            if (camera->still) {
                painter.PaintStill(*camera, target, camera.get() == lastOnScreen->get(), overlaysOver);
            } else {
                painter.PaintCamera(*camera, target, overlaysOver);
            }
        }
    }
}

bool FrameRenderer::Gpu::WorldKeepsMoving() {
    views.clear();
    for (const Ref<Camera>& camera : cameras) {
        if (!camera->targetTexture) views.push_back(camera->viewpoint().worldToClip());
    }
    framesMoving = views != lastViews ? framesMoving + 1 : 0;
    std::swap(views, lastViews);
    return framesMoving >= kFramesOfMotion;
}

const Camera* FrameRenderer::Gpu::StillFilling(const gl::RenderTarget& target) const {
    const Camera* filling = nullptr;
    for (const Ref<Camera>& camera : cameras) {
        if (camera->targetTexture) continue;
        if (filling || !camera->still || camera->pixelRect() != Rect{{}, target.size()}) return nullptr;
        filling = camera.get();
    }
    return filling;
}

bool FrameRenderer::Gpu::SkyFills(const gl::RenderTarget& target) const {
    if (painter.screenCovered()) return false;
    auto first = std::ranges::find_if(cameras, [](const Ref<Camera>& camera) { return !camera->targetTexture; });
    return first != cameras.end() && (*first)->clear == Camera::Clear::Sky &&
           (*first)->pixelRect() == Rect{{}, target.size()};
}

FrameRenderer::FrameRenderer() : _gpu(std::make_unique<Gpu>()) {}

FrameRenderer::~FrameRenderer() = default;

FrameRenderer* FrameRenderer::current() {
    return Static<CurrentRenderer>().renderer.get();
}

bool FrameRenderer::hasGpu() const {
    if (!_gpu->hasGpu) {
        std::string_view driver = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
        _gpu->hasGpu = std::ranges::none_of(kSoftwareDrivers,
                                            [&](std::string_view name) { return driver.find(name) != driver.npos; });
    }
    return *_gpu->hasGpu;
}

void FrameRenderer::Draw(bool multisample) {
    DrawAwaitingFirstFrame();
    std::optional<gl::RenderTarget>& screen = _gpu->screen;
    if (!screen->Matches(Screen::width(), Screen::height(), multisample)) {
        screen.emplace(Screen::width(), Screen::height(), multisample);
    }
    _gpu->Paint(*screen);
}

void FrameRenderer::DrawIntoWindow(const Rect& part, Vec2 whole) {
    DrawAwaitingFirstFrame();
    std::optional<gl::RenderTarget>& window = _gpu->window;
    if (!window || window->origin() != glm::ivec2(part.position) || window->size() != part.size) window.emplace(part);
    _gpu->Paint(*window, whole);
}

void FrameRenderer::DrawAwaitingFirstFrame() {
    Static<CurrentRenderer>().renderer = this;
    for (const Ref<Camera>& camera : Camera::TakeAwaitingFirstFrame()) {
        if (camera) DrawToTexture(*camera);
    }
}

void FrameRenderer::DrawToTexture(const Camera& camera) {
    if (!camera.targetTexture) return;
    _gpu->painter.BeginFrame();
    _gpu->painter.PaintCamera(camera, _gpu->painter.TargetOf(*camera.targetTexture));
}

void FrameRenderer::Present(int x, int y) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    ClearToBlack();
    _gpu->screen->CopyTo(0, x, y);
}

void FrameRenderer::FillWindow(const Rect& part, Color color) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    ClearToBlack();
    glEnable(GL_SCISSOR_TEST);
    glScissor(static_cast<GLint>(part.position.x), static_cast<GLint>(part.position.y),
              static_cast<GLsizei>(part.size.x), static_cast<GLsizei>(part.size.y));
    glClearColor(color.r, color.g, color.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
}

void FrameRenderer::Finish() {
    glFinish();
}

Bitmap FrameRenderer::ReadPixels() {
    return _gpu->screen->ReadPixels();
}

FrameStatistics FrameRenderer::statistics() const {
    return _gpu->lastFrame;
}

}  // namespace glitzway::engine
