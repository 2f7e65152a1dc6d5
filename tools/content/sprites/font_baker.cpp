/*
 * Turns the bytes of a font into one page of distance fields and the metrics for laying text out.
 * BakeFont goes through the wanted characters in code order, has DrawField render each, and reads
 * the metrics which that leaves in the face. It then has pairs shaped for their kerning and packs
 * the fields, which gives each glyph its place on the page. Fields and glyphs are matched by index
 * throughout, so neither list may gain, lose or reorder an entry alone.
 */
#include "content/sprites/font_baker.h"

#include <memory>
#include <stdexcept>

#include <freetype/freetype.h>
#include <freetype/ftmodapi.h>
#include <ft2build.h>
#include <hb.h>

#include "content/sprites/packer.h"

namespace glitzway::content {
namespace {

using engine::Bitmap;
using engine::FontMetrics;
using engine::Glyph;
using engine::Vec2;

constexpr int kEmPixels = 64;
/// How far from a glyph's edge its field reaches, in pixels of the page. This limits the width of outlines.
constexpr int kSpreadPixels = 13;
/// Fields are measured on a finer grid and averaged down, or large letters would have wavy edges.
constexpr int kOversampling = 2;
constexpr int kFineEmPixels = kEmPixels * kOversampling;
constexpr int kFineSpreadPixels = kSpreadPixels * kOversampling;
constexpr int kPageSide = 1024;
constexpr std::u32string_view kBeyondLatin1 = U"ŒœŠšŽžŸ–—‘’‚“”„•…€™−";

template <class T, auto Free>
using Owned = std::unique_ptr<T, std::integral_constant<decltype(Free), Free>>;

void Require(FT_Error error) {
    if (error) throw std::runtime_error("not a font that FreeType can draw");
}

std::u32string Characters() {
    std::u32string characters(kBeyondLatin1);
    for (char32_t code = U' '; code <= U'~'; ++code) characters += code;
    for (char32_t code = U'¡'; code <= U'ÿ'; ++code) characters += code;
    std::ranges::sort(characters);
    return characters;
}

/// Leaves the glyph's metrics in the face's slot.
Bitmap DrawField(FT_Face face, char32_t code) {
    Require(FT_Load_Char(face, code, FT_LOAD_NO_HINTING));
    // A space has no outline. It still gets an empty field, so that the lists stay in step and its
    // advance is kept.
    if (face->glyph->outline.n_points == 0) return {};
    // By way of a plain bitmap, because a field taken straight from outlines is wrong where they overlap.
    Require(FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL));
    // The slot holds a bitmap by now, so this runs the `bsdf` renderer, the one whose spread
    // BakeFont sets, and not the one for outlines.
    Require(FT_Render_Glyph(face->glyph, FT_RENDER_MODE_SDF));

    const FT_Bitmap& source = face->glyph->bitmap;
    // An odd last column or row is dropped: 181 fine pixels become 90.
    Bitmap field = Bitmap::Filled(source.width / kOversampling, source.rows / kOversampling, engine::kBlack);
    for (int y = 0; y < field.height; ++y) {
        for (int x = 0; x < field.width; ++x) {
            const unsigned char* block = source.buffer + (y * source.pitch + x) * kOversampling;
            constexpr int kSamples = kOversampling * kOversampling;
            // Starting at half the divisor rounds to the nearest. Samples of 10, 10, 11 and 11
            // come to 44 and give 11, where 42 alone would give 10.
            int sum = kSamples / 2;
            for (int i = 0; i < kSamples; ++i) sum += block[i / kOversampling * source.pitch + i % kOversampling];
            // FreeType's rows run from the top down, the page's from the bottom up.
            field.At(x, field.height - 1 - y).r = sum / kSamples;
        }
    }
    return field;
}

Bitmap PackFields(std::span<const Bitmap> fields, std::span<Glyph> glyphs) {
    std::vector<glm::ivec2> sizes;
    // The extra pixel keeps neighbours apart, so that filtering at a field's edge does not mix in
    // the next glyph. The uv below leaves it out.
    for (const Bitmap& field : fields) sizes.emplace_back(field.width + 1, field.height + 1);
    const Packing packing = Pack(sizes, kPageSide);
    if (packing.pageSizes.size() != 1) throw std::runtime_error("the glyphs do not fit one page");

    const Vec2 pageSize = packing.pageSizes[0];
    Bitmap page = Bitmap::Filled(packing.pageSizes[0].x, packing.pageSizes[0].y, engine::kBlack);
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const glm::ivec2 corner = packing.places[i].corner;
        page.Paste(fields[i], corner.x, corner.y);
        glyphs[i].uv = {Vec2(corner) / pageSize, Vec2(fields[i].width, fields[i].height) / pageSize};
    }
    return page;
}

/// FreeType reads only the old kind of kerning table, so each pair is shaped to see how far it closes up.
void MeasureKerning(std::string_view file, std::span<Glyph> glyphs) {
    const Owned<hb_blob_t, hb_blob_destroy> blob(
        hb_blob_create(file.data(), file.size(), HB_MEMORY_MODE_READONLY, nullptr, nullptr));
    const Owned<hb_face_t, hb_face_destroy> face(hb_face_create(blob.get(), 0));
    const Owned<hb_font_t, hb_font_destroy> font(hb_font_create(face.get()));
    const Owned<hb_buffer_t, hb_buffer_destroy> buffer(hb_buffer_create());
    const hb_feature_t noLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};

    for (Glyph& left : glyphs) {
        for (const Glyph& right : glyphs) {
            const hb_codepoint_t pair[] = {hb_codepoint_t(left.code), hb_codepoint_t(right.code)};
            hb_buffer_clear_contents(buffer.get());
            hb_buffer_add_codepoints(buffer.get(), pair, 2, 0, 2);
            hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
            hb_buffer_set_script(buffer.get(), HB_SCRIPT_LATIN);
            hb_shape(font.get(), buffer.get(), &noLigatures, 1);
            // With any other count the pair was merged or split, and the first advance says
            // nothing about kerning.
            if (hb_buffer_get_length(buffer.get()) != 2) continue;

            const hb_codepoint_t first = hb_buffer_get_glyph_infos(buffer.get(), nullptr)->codepoint;
            // HarfBuzz measures in font units unless given a scale, so -100 in a font of 1000
            // units to the em is stored as -0.1.
            const int shift = hb_buffer_get_glyph_positions(buffer.get(), nullptr)->x_advance -
                              hb_font_get_glyph_h_advance(font.get(), first);
            if (shift == 0) continue;
            left.kernsWith.push_back(right.code);
            left.kerning.push_back(float(shift) / hb_face_get_upem(face.get()));
        }
    }
}

}  // namespace

BakedFont BakeFont(std::string_view file) {
    FT_Library library = nullptr;
    Require(FT_Init_FreeType(&library));
    // Closing the library closes its faces too, so the face needs no owner of its own, even when a
    // later step throws.
    const Owned<FT_LibraryRec_, FT_Done_FreeType> ownerOfLibraryAndFace(library);
    Require(FT_Property_Set(library, "bsdf", "spread", &kFineSpreadPixels));
    FT_Face face = nullptr;
    Require(FT_New_Memory_Face(library, reinterpret_cast<const FT_Byte*>(file.data()), file.size(), 0, &face));

    FontMetrics metrics{.spread = float(kSpreadPixels) / kEmPixels};
    // Loaded without scaling, the metrics are in font units, so no pixel size has to be set yet.
    Require(FT_Load_Char(face, 'H', FT_LOAD_NO_SCALE));
    metrics.capHeight = float(face->glyph->metrics.horiBearingY) / face->units_per_EM;

    Require(FT_Set_Pixel_Sizes(face, 0, kFineEmPixels));
    std::vector<Bitmap> fields;
    for (char32_t code : Characters()) {
        if (FT_Get_Char_Index(face, code) == 0) continue;
        const Bitmap& field = fields.emplace_back(DrawField(face, code));
        const Vec2 size = Vec2(field.width, field.height) / float(kEmPixels);
        // The bearings are still those of the fine bitmap, while the size is that of the reduced
        // field, hence the two divisors.
        const Vec2 topLeft = Vec2(face->glyph->bitmap_left, face->glyph->bitmap_top) / float(kFineEmPixels);
        // The advance is 16.16 fixed point on the fine grid: 4194304 is 64 fine pixels, which is
        // half an em.
        constexpr float kFixedPointOne = 65536;
        metrics.glyphs.push_back({.code = int(code),
                                  .advance = face->glyph->linearHoriAdvance / kFixedPointOne / kFineEmPixels,
                                  .box = {topLeft - Vec2(0, size.y), size}});
    }
    MeasureKerning(file, metrics.glyphs);
    Bitmap page = PackFields(fields, metrics.glyphs);
    return {std::move(metrics), std::move(page)};
}

}  // namespace glitzway::content
