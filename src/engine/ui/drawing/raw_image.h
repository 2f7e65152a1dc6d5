#pragma once

#include <memory>

#include "engine/ui/drawing/graphic.h"

namespace glitzway::engine {

/// A whole texture stretched over the rectangle: a downloaded picture, or what a camera drew.
class RawImage : public Graphic {
public:
    void Describe(Fields& fields) override;
    void Draw(QuadBatch& batch, const UiState& state) override;

    const std::shared_ptr<Texture>& texture() const { return _texture; }
    void SetTexture(std::shared_ptr<Texture> texture) { _texture = std::move(texture); }

private:
    std::shared_ptr<Texture> _texture;
};

}  // namespace glitzway::engine
