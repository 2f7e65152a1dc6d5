#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/base/color.h"
#include "engine/graphics/surface.h"
#include "engine/ui/text/text_layout.h"

namespace glitzway::engine {

class Font;
class Texture;

/// Remembers what the last pass of `OnGUI` asked for, to paint it and to let the pointer find it.
class GuiSurface : public Surface {
public:
    /// Above the order of any canvas of the game.
    static constexpr int kOrder = 1'000'000;

    struct Control {
        enum class Kind { Button, Toggle, Label, Box, Texture };

        Kind kind = Kind::Label;
        Rect rect;
        Color tint;
        std::string text;
        std::shared_ptr<Texture> texture;
        bool isOn = false;
    };

    GuiSurface() { SetShown(true); }

    void BeginPass();
    Control& Add(Control::Kind kind, const Rect& rect, std::string_view text);
    std::span<const Control> controls() const { return std::span(_controls).first(_count); }
    /// The topmost button or toggle there.
    const Control* ControlAt(Vec2 pixel) const;

    Placement placement() const override { return {.order = kOrder}; }
    void PaintInto(QuadBatch& batch) override;

    Color tint;

private:
    void PaintControl(QuadBatch& batch, const Control& control);
    void PaintCaption(QuadBatch& batch, const Control& control, const Rect& rect, Vec2 align);

    /// Entries beyond the count are kept for their memory.
    std::vector<Control> _controls;
    std::size_t _count = 0;
    std::shared_ptr<Font> _font;
    TextLayout _layout;
};

}  // namespace glitzway::engine
