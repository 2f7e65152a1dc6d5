#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/graphics/gl/program.h"
#include "engine/graphics/gl/shaders.h"
#include "engine/graphics/gl/texture_store.h"
#include "engine/graphics/material.h"

namespace glitzway::engine::gl {

/// Reworks a finished picture through a material's shader.
class EffectPass {
public:
    explicit EffectPass(TextureStore& textures) : _textures(textures) {}

    /// Applies to the present viewport, which is `pixels` of the target. A shader that does not compile is logged
    /// once and leaves the picture as it is.
    void Apply(const Material& material, const RenderTarget& target, const Rect& pixels);

    /// Shows a picture of the target's size in the present viewport, which is `pixels` of the target, texel on pixel.
    /// A picture `over` what is there already blends with it by how much its colours cover each pixel.
    void Copy(const Texture& picture, const RenderTarget& target, const Rect& pixels, bool over = false);

private:
    const std::optional<Program>& ProgramFor(const Material& material);

    TextureStore& _textures;
    std::map<std::string, std::optional<Program>> _programs;
    std::optional<RenderTarget> _source;
    Program _copy{EffectVertexShader(), CopyFragmentShader()};
    VertexArray _noInputs;
};

}  // namespace glitzway::engine::gl
