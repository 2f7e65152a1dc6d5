/*
 * Measures and draws a label from a single cached layout, which is arranged anew when the text,
 * the format or the box differs from the last request. Loading, a new text, a new size and a
 * changed rectangle all lead to FitRect, which may resize the rectangle to the measured text.
 * Measuring asks for unlimited boxes and drawing for the real one, so each can displace the
 * other's result in the cache.
 */
#include "engine/ui/text/text.h"

#include <limits>

#include "engine/base/time.h"
#include "engine/resources/resources.h"
#include "engine/types/fields.h"
#include "engine/ui/layout/rect_transform.h"
#include "engine/ui/text/font.h"
#include "engine/ui/text/text_painter.h"

namespace glitzway::engine {
namespace {

constexpr float kUnlimited = std::numeric_limits<float>::infinity();
constexpr float kCaretPeriod = 1;
/// From the pen, in sizes.
const Rect kCaret{{0.04f, -0.12f}, {0.08f, 0.9f}};

}  // namespace

void Text::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("text", _text);
    fields("font", _font);
    fields("size", _size);
    fields("minSize", _minSize);
    fields("align", _align);
    fields("wrap", _wrap);
    fields("upperCase", _upperCase);
    fields("lineSpacing", _lineSpacing);
    fields("spacing", _spacing);
    fields("fitWidth", _fitWidth);
    fields("fitHeight", _fitHeight);
    fields("gradient", _gradient);
    fields("outline", _outline);
    fields("outlineColor", _outlineColor);
    fields("shadow", _shadow);
    fields("shadowColor", _shadowColor);
    fields("shadowEnabled", _shadowEnabled);
}

void Text::OnLoaded() {
    Graphic::OnLoaded();
    FitRect();
}

void Text::SetText(std::string_view text) {
    if (text == _text) return;
    _text = text;
    // ArrangedIn compares only the format and the box, so a change of text has to be flagged here.
    _isArranged = false;
    FitRect();
}

void Text::SetFontSize(float size) {
    _size = size;
    FitRect();
}

float Text::PreferredWidth() {
    return ArrangedIn({kUnlimited, kUnlimited}).bounds().size.x;
}

float Text::PreferredHeight() {
    return ArrangedIn({rectTransform().size().x, kUnlimited}).bounds().size.y;
}

const TextLayout& Text::Arranged() {
    return ArrangedIn(rectTransform().size());
}

const TextLayout& Text::ArrangedIn(Vec2 box) {
    const float smallest = _minSize > 0 ? _minSize : _size / 2;
    const TextFormat format{_size, smallest, _align.center(), _wrap, _upperCase, _lineSpacing, _spacing};
    if (!_isArranged || format != _arrangedFormat || box != _arrangedBox) {
        if (!_font) _font = Font::Default();
        _layout.Arrange(_text, _font->metrics(), format, box);
        _isArranged = true;
        _arrangedFormat = format;
        _arrangedBox = box;
    }
    return _layout;
}

void Text::FitRect() {
    // Resizing the rectangle can come back here through OnRectChanged, and the flag ends that
    // round at once. It is not raised when neither side is fitted, as the test before it returns
    // first.
    if (!(_fitWidth || _fitHeight) || std::exchange(_isFitting, true)) return;
    RectTransform& rect = rectTransform();
    if (_fitWidth) rect.SetSize({PreferredWidth(), rect.size().y});
    // After the width, because the preferred height depends on wrapping to it.
    if (_fitHeight) rect.SetSize({rect.size().x, PreferredHeight()});
    _isFitting = false;
}

Rect Text::TextArea() {
    const Rect bounds = Arranged().bounds();
    // The layout counts from the bottom left of its box, which need not be the object's origin.
    return {rectTransform().rect().position + bounds.position, bounds.size};
}

Rect Text::DrawnArea() {
    const Rect area = TextArea();
    // The shadow may fall to either side, hence the absolute value. With size 48, outline 2 and
    // shadow (0, -3) the reach is (26, 29), added on all sides.
    const Vec2 reach = glm::abs(_shadow) + _outline + _size / 2;
    return {area.position - reach, area.size + 2.f * reach};
}

void Text::Draw(QuadBatch& batch, const UiState& state) {
    // Comes first because it also fills in the default font, which is dereferenced below.
    const TextLayout& layout = Arranged();
    // Outline and shadow shrink with the letters: size 48 laid out at 24 gives 0.5, so an outline
    // of 4 is drawn as 2.
    const float shrunk = _size > 0 ? layout.size() / _size : 0;
    const Vec2 shadow = _shadowEnabled ? _shadow * shrunk : Vec2();
    const TextLook look{ColorIn(state), _gradient, _outline * shrunk, _outlineColor, shadow, _shadowColor, state.grey};
    PaintText(batch, layout, *_font, rectTransform().rect().position, look);

    // Shown for the first half of each period.
    if (_showsCaret && Repeat(Time::unscaledTime(), kCaretPeriod) < kCaretPeriod / 2) {
        const Vec2 pen = rectTransform().rect().position + layout.endOfText();
        // Follows the size after shrinking: at 48 the bar is 3.84 wide and 43.2 high, and starts
        // 5.76 below the baseline.
        batch.AddRect({pen + kCaret.position * layout.size(), kCaret.size * layout.size()}, {}, look.color);
    }
}

}  // namespace glitzway::engine
