#pragma once

#include <optional>

#include "engine/graphics/bitmap.h"
#include "engine/graphics/gl/handles.h"

namespace glitzway::engine::gl {

/// A picture with a depth buffer to draw into. It starts see-through.
class RenderTarget {
public:
    /// Unless `blank`, what it holds before it is first drawn into is not defined; unless `depth`, it has none.
    RenderTarget(int width, int height, bool multisample, bool blank = true, bool depth = true);
    /// A part of the window's own buffers, which must have depth: drawing there costs no copy afterwards.
    explicit RenderTarget(const Rect& windowPart);

    bool Matches(int width, int height, bool multisample) const;
    Vec2 size() const { return {_width, _height}; }
    /// Where its lower left corner lies in the framebuffer that `Bind` binds.
    glm::ivec2 origin() const { return _origin; }
    bool multisampled() const { return _samples.has_value(); }

    /// Makes it what is drawn into.
    void Bind() const;
    GLuint texture() const { return _texture; }
    /// Copies what has been drawn to another framebuffer, with its lower left corner at (x, y).
    void CopyTo(GLuint framebuffer, int x, int y) const;
    void CopyTo(const RenderTarget& other) const { CopyTo(other._plain, 0, 0); }
    /// Opaque, as a screen would show it.
    Bitmap ReadPixels() const;

private:
    struct Samples {
        Framebuffer framebuffer;
        Renderbuffer color;
    };

    /// Brings the texture up to date and makes it what is read from.
    void BindForReading() const;

    int _width;
    int _height;
    glm::ivec2 _origin{0};
    bool _inWindow = false;
    TextureName _texture;
    Renderbuffer _depth;
    Framebuffer _plain;
    std::optional<Samples> _samples;
};

/// Binds a new texture and makes it smooth and clamped at its edges.
void SetUpSampling(GLuint texture, bool mipmaps);

}  // namespace glitzway::engine::gl
