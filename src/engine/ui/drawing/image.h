#pragma once

#include <memory>

#include "engine/types/enum_names.h"
#include "engine/ui/drawing/graphic.h"

namespace glitzway::engine {

class Sprite;

/// A tinted sprite, or without one a plain rectangle. A sprite with a border is nine-sliced, and its border shrinks
/// evenly where the rectangle is too small for it.
class Image : public Graphic {
public:
    /// Which way the shown part grows with the fill amount. A radial fill starts at twelve o'clock.
    enum class Fill { None, Right, Left, Up, Down, Radial };
    friend void DescribeEnum(EnumNames<Fill>& names) {
        names.InOrder({"None", "Right", "Left", "Up", "Down", "Radial"});
    }

    void Describe(Fields& fields) override;
    void Draw(QuadBatch& batch, const UiState& state) override;

    const std::shared_ptr<Sprite>& sprite() const { return _sprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { _sprite = std::move(sprite); }
    /// Gives the rectangle the size at which the sprite was designed.
    void SetNativeSize();
    void SetKeepAspect(bool keep) { _keepAspect = keep; }
    /// What the colour is multiplied by at the bottom edge.
    void SetGradient(Color bottom) { _gradient = bottom; }

    void SetFill(Fill fill) { _fill = fill; }
    float fillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount) { _fillAmount = Clamp01(amount); }
    bool fillClockwise() const { return _fillClockwise; }
    void SetFillClockwise(bool clockwise) { _fillClockwise = clockwise; }

private:
    Rect Area() const;

    std::shared_ptr<Sprite> _sprite;
    Color _gradient;
    bool _keepAspect = false;
    bool _tiled = false;
    /// Scales the border, or the tiles.
    float _borderScale = 1;
    float _additive = 0;
    Fill _fill = Fill::None;
    float _fillAmount = 1;
    bool _fillClockwise = true;
};

}  // namespace glitzway::engine
