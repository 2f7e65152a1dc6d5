/*
 * Keeps a list of controls that both the painter and the pointer read. `BeginPass` empties it,
 * `Add` appends with the tint of that moment, and `PaintInto` draws in the same order, so the last
 * control lies on top. `ControlAt` follows that order too.
 */
#include "engine/ui/immediate/gui_surface.h"

#include "engine/base/statics.h"
#include "engine/graphics/quad_batch.h"
#include "engine/input/input.h"
#include "engine/input/screen.h"
#include "engine/ui/pointer/pointer_dispatcher.h"
#include "engine/ui/text/font.h"
#include "engine/ui/text/text_painter.h"

namespace glitzway::engine {
namespace {

using Kind = GuiSurface::Control::Kind;

constexpr Color kDark = Color::Hex(0x150C2B);
constexpr Color kBox = Color::Hex(0x2B1B4D, 0.9f);
constexpr Color kButton = Color::Hex(0x2FA8F5);
constexpr Color kHeldButton = Color::Hex(0x1F74AB);
constexpr Color kTick = Color::Hex(0x3CCB5A);
/// In pixels of a screen of the default height.
constexpr float kTextSize = 20;
constexpr float kEdge = 2;

float Scaled(float pixels) {
    // At twice the default height an edge of 2 becomes 4 pixels, and text of 20 becomes 40.
    return pixels * Screen::height() / Screen::kDefaultHeight;
}

Rect Inset(const Rect& rect, float by) {
    return {rect.position + by, rect.size - 2 * by};
}

}  // namespace

void GuiSurface::BeginPass() {
    // The entries outlive the pass, so their textures are let go here; otherwise an unused entry
    // would keep its texture alive.
    for (std::size_t i = 0; i < _count; ++i) _controls[i].texture.reset();
    _count = 0;
    tint = kWhite;
}

// The reference holds only until the next call, which may grow the vector and move the entries. A
// reused entry still has its old `isOn`, which matters to toggles alone, and `Gui::Toggle` sets
// it.
GuiSurface::Control& GuiSurface::Add(Kind kind, const Rect& rect, std::string_view text) {
    if (_count == _controls.size()) _controls.emplace_back();
    Control& control = _controls[_count++];
    control.kind = kind;
    control.rect = rect;
    control.tint = tint;
    control.text = text;
    return control;
}

const GuiSurface::Control* GuiSurface::ControlAt(Vec2 pixel) const {
    const Control* top = nullptr;
    for (const Control& control : controls()) {
        // There is no early exit, because a later match lies over an earlier one. Labels, boxes
        // and textures are passed over, so a button beneath them is still found.
        if ((control.kind == Kind::Button || control.kind == Kind::Toggle) && control.rect.Contains(pixel))
            top = &control;
    }
    return top;
}

void GuiSurface::PaintInto(QuadBatch& batch) {
    batch.SetMatrix(Mat4(1));
    batch.SetClip({});
    for (const Control& control : controls()) PaintControl(batch, control);
}

void GuiSurface::PaintControl(QuadBatch& batch, const Control& control) {
    const Rect& rect = control.rect;
    const float edge = Scaled(kEdge);
    const auto plate = [&](const Rect& area, Color face) {
        // The dark plate goes first at full size and the face over it, which leaves a rim one edge
        // wide.
        batch.AddRect(area, {}, kDark * control.tint);
        batch.AddRect(Inset(area, edge), {}, face * control.tint);
    };
    switch (control.kind) {
        case Kind::Button: {
            const bool isHeld = Input::pointerHeld() && Static<PointerDispatcher>().IsPressOnControl(rect);
            plate(rect, isHeld ? kHeldButton : kButton);
            return PaintCaption(batch, control, Inset(rect, 2 * edge), {0.5f, 0.5f});
        }
        case Kind::Toggle: {
            // The box is at most 1.5 times the text size, so 30 pixels at the default height, and
            // shrinks with a lower rectangle. The caption then starts 30 + 4 * 2 = 38 pixels from
            // the left.
            const float side = std::min(rect.size.y, Scaled(1.5f * kTextSize));
            plate({{rect.position.x, rect.center().y - side / 2}, Vec2(side)}, control.isOn ? kTick : kBox);
            const Vec2 indent(side + 4 * edge, 0);
            return PaintCaption(batch, control, {rect.position + indent, rect.size - indent}, {0, 0.5f});
        }
        case Kind::Label: return PaintCaption(batch, control, rect, {0, 1});
        case Kind::Box:
            batch.AddRect(rect, {}, kBox * control.tint);
            return PaintCaption(batch, control, Inset(rect, 2 * edge), {0.5f, 1});
        case Kind::Texture:
            return batch.AddRect(rect, {{0, 0}, {1, 1}}, control.tint, {.texture = control.texture.get()});
    }
}

void GuiSurface::PaintCaption(QuadBatch& batch, const Control& control, const Rect& rect, Vec2 align) {
    if (control.text.empty()) return;
    if (!_font) _font = Font::Default();
    const float size = Scaled(kTextSize);
    // One layout serves all captions, so each is painted before the next is arranged.
    _layout.Arrange(control.text, _font->metrics(), {.size = size, .minSize = size / 2, .align = align}, rect.size);
    PaintText(batch, _layout, *_font, rect.position,
              {.color = control.tint, .outline = Scaled(kEdge), .outlineColor = kDark});
}

}  // namespace glitzway::engine
