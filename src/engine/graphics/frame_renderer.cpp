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
    gl::PicturePainter painter;
    std::optional<gl::RenderTarget> screen{std::in_place, 1, 1, false};
    std::vector<Ref<Camera>> cameras;
    FrameStatistics lastFrame;
};

FrameRenderer::FrameRenderer() : _gpu(std::make_unique<Gpu>()) {}

FrameRenderer::~FrameRenderer() = default;

FrameRenderer* FrameRenderer::current() {
    return Static<CurrentRenderer>().renderer.get();
}

bool FrameRenderer::hasGpu() const {
    std::string_view driver = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return std::ranges::none_of(kSoftwareDrivers,
                                [&](std::string_view name) { return driver.find(name) != driver.npos; });
}

void FrameRenderer::Draw(bool multisample) {
    Static<CurrentRenderer>().renderer = this;
    for (const Ref<Camera>& camera : Camera::TakeAwaitingFirstFrame()) {
        if (camera) DrawToTexture(*camera);
    }
    auto& [painter, screen, cameras, lastFrame] = *_gpu;
    if (!screen->Matches(Screen::width(), Screen::height(), multisample)) {
        screen.emplace(Screen::width(), Screen::height(), multisample);
    }
    screen->Bind();
    ClearToBlack();

    painter.BeginFrame();
    Camera::ListAll(cameras);
    for (const Ref<Camera>& camera : cameras) {
        painter.PaintCamera(*camera, camera->targetTexture ? painter.TargetOf(*camera->targetTexture) : *screen);
    }
    painter.PaintOverlays(*screen);
    lastFrame = painter.statistics();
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
