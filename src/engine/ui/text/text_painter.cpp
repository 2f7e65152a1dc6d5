#include "engine/ui/text/text_painter.h"

#include <algorithm>
#include <array>

#include "engine/graphics/quad_batch.h"
#include "engine/graphics/texture.h"
#include "engine/ui/text/font.h"
#include "engine/ui/text/text_layout.h"

namespace glitzway::engine {
namespace {

/// An edge nearer to the end of the distance field would show the glyph's box.
constexpr float kMostWeight = 0.42f;
/// How far past its moved edge a glyph can still show, in design pixels: the blur of its edge, and more.
constexpr float kEdgeBlur = 2;

}  // namespace

void PaintText(QuadBatch& batch, const TextLayout& layout, Font& font, Vec2 corner, const TextLook& look) {
    if (layout.letters().empty() || layout.size() <= 0 || look.color.a <= 0) return;
    const FontMetrics& metrics = font.metrics();

    const auto paintAll = [&](Vec2 offset, float weight, std::optional<Color> flat) {
        const Texture& page = font.page();
        const Paint paint{.texture = &page, .glyph = GlyphStyle{.weight = weight}, .grey = float(look.grey)};
        // A glyph's box holds its field, which reaches `spread` past the ink. Each pixel of it costs a software
        // rasterizer as much as one of the letter, so the quad keeps only the part where the edge, moved out by the
        // weight, and its blur can show, and a texel more for the filtering of the field.
        const float reach = 2 * weight * metrics.spread + kEdgeBlur / layout.size();
        for (const TextLayout::Letter& letter : layout.letters()) {
            const Glyph& glyph = *letter.glyph;
            const float texel = glyph.box.size.x / (glyph.uv.size.x * float(page.width()));
            const Vec2 inset = Vec2(std::max(metrics.spread - reach - texel, 0.f)) / glyph.box.size;
            Color top = flat.value_or(letter.color.value_or(look.color));
            top.a = look.color.a * letter.color.value_or(kWhite).a * flat.value_or(kWhite).a;
            const Color bottom = flat ? top : top * look.gradient;
            const auto cornerAt = [&](float x, float y) {
                const Vec2 point = glyph.box.position + glyph.box.size * Vec2(x, y);
                return Corner{Vec3(corner + offset + letter.origin + point * layout.size(), 0),
                              glyph.uv.position + glyph.uv.size * Vec2(x, y),
                              Lerp(bottom, top, point.y / metrics.capHeight)};
            };
            const Vec2 low = inset, high = 1.f - inset;
            batch.AddFan(std::array{cornerAt(low.x, low.y), cornerAt(high.x, low.y), cornerAt(high.x, high.y),
                                    cornerAt(low.x, high.y)},
                         paint);
        }
    };

    const float outlineWeight = std::min(0.5f * look.outline / (metrics.spread * layout.size()), kMostWeight);
    if (look.shadow != Vec2(0)) paintAll(look.shadow, outlineWeight, look.shadowColor);
    if (look.outline > 0) paintAll({}, outlineWeight, look.outlineColor);
    paintAll({}, 0, std::nullopt);
}

}  // namespace glitzway::engine
