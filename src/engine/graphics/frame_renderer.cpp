#include "engine/graphics/frame_renderer.h"

#include <optional>
#include <string_view>

#include "engine/base/statics.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/gl/picture_painter.h"
#include "engine/input/screen.h"

namespace glitzway::engine {
namespace {

constexpr std::array<std::string_view, 3> kSoftwareDrivers{"llvmpipe", "softpipe", "SwiftShader"};

struct CurrentRenderer {
    Ref<FrameRenderer> renderer;
};

void ClearToBlack() {
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

}  // namespace

struct FrameRenderer::Gpu {
    /// Draws every camera, then the overlays, into `target`.
    void Paint(const gl::RenderTarget& target);

    gl::PicturePainter painter;
    std::optional<gl::RenderTarget> screen{std::in_place, 1, 1, false};
    std::optional<gl::RenderTarget> window;
    std::vector<Ref<Camera>> cameras;
    FrameStatistics lastFrame;
    std::optional<bool> hasGpu;
};

void FrameRenderer::Gpu::Paint(const gl::RenderTarget& target) {
    painter.BeginFrame(target.size());
    Camera::ListAll(cameras);
    for (const Ref<Camera>& camera : cameras) {
        if (camera->targetTexture) {
            painter.PaintCamera(*camera, painter.TargetOf(*camera->targetTexture));
        } else if (!painter.screenCovered()) {
            if (camera->still) {
                painter.PaintStill(*camera, target);
            } else {
                painter.PaintCamera(*camera, target);
            }
        }
    }
    painter.PaintOverlays(target);
    lastFrame = painter.statistics();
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
    screen->Bind();
    ClearToBlack();
    _gpu->Paint(*screen);
}

void FrameRenderer::DrawIntoWindow(const Rect& part) {
    DrawAwaitingFirstFrame();
    std::optional<gl::RenderTarget>& window = _gpu->window;
    if (!window || window->origin() != glm::ivec2(part.position) || window->size() != part.size) window.emplace(part);
    window->Bind();
    ClearToBlack();
    _gpu->Paint(*window);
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
