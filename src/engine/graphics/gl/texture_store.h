#pragma once

#include "engine/graphics/gl/gpu_cache.h"
#include "engine/graphics/gl/render_target.h"
#include "engine/graphics/texture.h"

namespace glitzway::engine::gl {

/// Textures on the GPU, where their colours are premultiplied by alpha so that edges filter cleanly.
class TextureStore {
public:
    void Bind(int unit, const Texture& texture);
    const RenderTarget& TargetOf(const RenderTexture& texture);
    void Sweep();

private:
    struct Picture {
        explicit Picture(const Texture& texture);
        TextureName name;
    };

    GpuCache<Picture> _pictures;
    GpuCache<RenderTarget> _targets;
};

}  // namespace glitzway::engine::gl
