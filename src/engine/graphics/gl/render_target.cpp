/*
 * Makes off-screen pictures, or stands for a part of the window, and copies or reads back what was
 * drawn there. A multisampled target is drawn into through the framebuffer in `_samples`, and
 * BindForReading resolves its colours into `_texture`, which `_plain` wraps. CopyTo and ReadPixels
 * both go through that step; texture() does not, so a multisampled target's texture is current
 * only after one of them.
 */
#include "engine/graphics/gl/render_target.h"

namespace glitzway::engine::gl {
namespace {

/// The most that every OpenGL ES 3.0 driver offers.
constexpr int kSamples = 4;
/// Further down, the neighbours in an atlas would run into each other.
constexpr int kSmallestMipmap = 2;

}  // namespace

RenderTarget::RenderTarget(int width, int height, bool multisample, bool blank, bool depth)
    : _width(width), _height(height) {
    // Attaches to whichever framebuffer is bound at the time of the call; a sample count of 0
    // gives ordinary storage.
    auto attach = [&](GLenum attachment, const Renderbuffer& buffer, GLenum format) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, multisample ? kSamples : 0, format, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    };
    // It may be made in the middle of a picture, which must go on undisturbed.
    GLint drawnInto = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &drawnInto);

    SetUpSampling(_texture, false);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 blank ? Bitmap::Filled(width, height, kClear).pixels.data() : nullptr);
    glBindFramebuffer(GL_FRAMEBUFFER, _plain);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _texture, 0);
    if (multisample) {
        glBindFramebuffer(GL_FRAMEBUFFER, _samples.emplace().framebuffer);
        attach(GL_COLOR_ATTACHMENT0, _samples->color, GL_RGBA8);
    }
    // The framebuffer bound last is the one that will be drawn into, that of `_samples` if there
    // is one and otherwise `_plain`, so the depth lands beside colours of the same sample count.
    if (depth) attach(GL_DEPTH_ATTACHMENT, _depth, GL_DEPTH_COMPONENT24);
    glBindFramebuffer(GL_FRAMEBUFFER, drawnInto);
}

RenderTarget::RenderTarget(const Rect& windowPart)
    : _width(int(windowPart.size.x)), _height(int(windowPart.size.y)), _origin(windowPart.position), _inWindow(true) {}

bool RenderTarget::Matches(int width, int height, bool multisample) const {
    return !_inWindow && width == _width && height == _height && multisample == _samples.has_value();
}

void RenderTarget::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, _inWindow ? 0 : _samples ? GLuint(_samples->framebuffer) : GLuint(_plain));
}

void RenderTarget::CopyTo(GLuint framebuffer, int x, int y) const {
    BindForReading();
    // Bound only now, because resolving the samples binds `_plain` as the draw framebuffer.
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    glBlitFramebuffer(_origin.x, _origin.y, _origin.x + _width, _origin.y + _height, x, y, x + _width, y + _height,
                      GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

Bitmap RenderTarget::ReadPixels() const {
    BindForReading();
    Bitmap bitmap = Bitmap::Filled(_width, _height, kBlack);
    glReadPixels(_origin.x, _origin.y, _width, _height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    for (Pixel& pixel : bitmap.pixels) pixel.a = 255;
    return bitmap;
}

void RenderTarget::BindForReading() const {
    // The scissor box would clip the blits too. It stays off afterwards.
    glDisable(GL_SCISSOR_TEST);
    if (_inWindow) return glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    if (_samples) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, _samples->framebuffer);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _plain);
        // Pixels cannot be read straight from a multisampled framebuffer, so the samples are first
        // merged into the texture.
        glBlitFramebuffer(0, 0, _width, _height, 0, 0, _width, _height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _plain);
}

void SetUpSampling(GLuint texture, bool mipmaps) {
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // Level 2 is a quarter of the size each way, so a texture 256 wide shrinks to 64 at the least.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, mipmaps ? kSmallestMipmap : 0);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

}  // namespace glitzway::engine::gl
