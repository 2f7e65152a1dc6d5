#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/ui/drawing/graphic.h"
#include "engine/ui/layout/anchor.h"
#include "engine/ui/text/text_layout.h"

namespace glitzway::engine {

class Font;

/// A label. It wraps and shrinks to stay inside its rectangle, or makes the rectangle fit it; see `TextLayout` for
/// markup. It is laid out only when something asks, so changing it every frame is cheap. By default it lets taps
/// through.
class Text : public Graphic {
public:
    Text() { SetRaycastTarget(false); }

    void Describe(Fields& fields) override;
    void OnLoaded() override;
    void OnRectChanged() override { FitRect(); }
    void Draw(QuadBatch& batch, const UiState& state) override;
    Rect DrawnArea() override;

    const std::string& text() const { return _text; }
    void SetText(std::string_view text);
    float fontSize() const { return _size; }
    void SetFontSize(float size);
    /// The point of the rectangle that the text keeps to, (0, 0) being its bottom left.
    void SetAlignment(Vec2 point) { _align = Anchor::At(point); }
    void SetOutlineColor(Color color) { _outlineColor = color; }
    bool shadowEnabled() const { return _shadowEnabled; }
    void SetShadowEnabled(bool enabled) { _shadowEnabled = enabled; }
    /// A blinking bar after the last letter.
    void ShowCaret(bool shown) { _showsCaret = shown; }

    /// At full size: the width without wrapping, and the height when wrapped to the rectangle.
    float PreferredWidth();
    float PreferredHeight();
    /// As it stands in the rectangle.
    const TextLayout& Arranged();
    /// What the letters take up, in the object's own space.
    Rect TextArea();

private:
    const TextLayout& ArrangedIn(Vec2 box);
    void FitRect();

    std::string _text;
    std::shared_ptr<Font> _font;
    float _size = 48;
    /// Zero stands for half the size.
    float _minSize = 0;
    Anchor _align;
    bool _wrap = true;
    bool _upperCase = false;
    float _lineSpacing = TextFormat{}.lineSpacing;
    float _spacing = 0;
    bool _fitWidth = false;
    bool _fitHeight = false;

    Color _gradient;
    float _outline = 0;
    Color _outlineColor = Color::Hex(0x150C2B);
    Vec2 _shadow;
    Color _shadowColor = _outlineColor;
    bool _shadowEnabled = true;
    bool _showsCaret = false;

    TextLayout _layout;
    bool _isArranged = false;
    TextFormat _arrangedFormat;
    Vec2 _arrangedBox;
    bool _isFitting = false;
};

}  // namespace glitzway::engine
