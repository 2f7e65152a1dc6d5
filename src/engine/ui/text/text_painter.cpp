#include "engine/ui/text/text_painter.h"

#include <array>

#include "engine/graphics/quad_batch.h"
#include "engine/ui/text/font.h"
#include "engine/ui/text/text_layout.h"

namespace glitzway::engine {
namespace {

/// An edge nearer to the end of the distance field would show the glyph's box.
constexpr float kMostWeight = 0.42f;

}  // namespace

void PaintText(QuadBatch& batch, const TextLayout& layout, Font& font, Vec2 corner, const TextLook& look) {
    if (layout.letters().empty() || layout.size() <= 0 || look.color.a <= 0) return;
    const FontMetrics& metrics = font.metrics();

    const auto paintAll = [&](Vec2 offset, float weight, std::optional<Color> flat) {
        const Paint paint{.texture = &font.page(), .glyph = GlyphStyle{.weight = weight}, .grey = float(look.grey)};
        for (const TextLayout::Letter& letter : layout.letters()) {
            const Glyph& glyph = *letter.glyph;
            Color top = flat.value_or(letter.color.value_or(look.color));
            top.a = look.color.a * letter.color.value_or(kWhite).a * flat.value_or(kWhite).a;
            const Color bottom = flat ? top : top * look.gradient;
            const auto cornerAt = [&](float x, float y) {
                const Vec2 point = glyph.box.position + glyph.box.size * Vec2(x, y);
                return Corner{Vec3(corner + offset + letter.origin + point * layout.size(), 0),
                              glyph.uv.position + glyph.uv.size * Vec2(x, y),
                              Lerp(bottom, top, point.y / metrics.capHeight)};
            };
            batch.AddFan(std::array{cornerAt(0, 0), cornerAt(1, 0), cornerAt(1, 1), cornerAt(0, 1)}, paint);
        }
    };

    const float outlineWeight = std::min(0.5f * look.outline / (metrics.spread * layout.size()), kMostWeight);
    if (look.shadow != Vec2(0)) paintAll(look.shadow, outlineWeight, look.shadowColor);
    if (look.outline > 0) paintAll({}, outlineWeight, look.outlineColor);
    paintAll({}, 0, std::nullopt);
}

}  // namespace glitzway::engine
