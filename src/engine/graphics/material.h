#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/base/color.h"
#include "engine/graphics/texture.h"
#include "engine/types/enum_names.h"

namespace glitzway::engine {

/// How a mesh's own colours are shown, or, with a `shader`, how a camera's picture is reworked. A loaded material is
/// shared by all who name it: change a `Clone`.
class Material : public Asset {
public:
    /// `Glass` is see-through as a soap bubble is: clear where it faces the eye, and as covering as its colour says
    /// only towards its outline, so that what is inside keeps its own colours.
    enum class Blend { Opaque, Transparent, Additive, Glass };
    friend void DescribeEnum(EnumNames<Blend>& names) { names.InOrder({"Opaque", "Transparent", "Additive", "Glass"}); }

    void Describe(Fields& fields) override;
    std::shared_ptr<Material> Clone() const { return std::make_shared<Material>(*this); }

    void SetFloat(const std::string& input, float value) { floats[input] = value; }
    void SetTexture(const std::string& input, std::shared_ptr<Texture> value) { textures[input] = std::move(value); }

    /// Multiplies the mesh's colours.
    Color color;
    /// Added after lighting.
    Color emission = kBlack;
    Blend blend = Blend::Opaque;
    bool unlit = false;
    /// Shows `color` alone, in place of the mesh's colours.
    bool silhouette = false;
    bool fog = true;

    /// GLSL that declares its inputs as uniforms and defines `vec4 Effect(vec2 uv)`. The picture is `_source`.
    std::string shader;
    std::map<std::string, float> floats;
    std::map<std::string, std::shared_ptr<Texture>> textures;
};

}  // namespace glitzway::engine
