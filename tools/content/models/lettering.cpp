/*
 * Turns a line of text into filled figures by reading glyph outlines through FreeType. TraceText
 * first adds up the advances to find where the line starts, then sends each glyph through a Pen
 * that gathers scaled contours, thins them with Simplify and sorts them into rims and holes with
 * AddFigures. All loads share the face's one glyph slot, so a loaded glyph has to be used before
 * the next load.
 */
#include "content/models/lettering.h"

#include <memory>
#include <stdexcept>

#include <freetype/freetype.h>
#include <freetype/ftoutln.h>

#include "engine/base/text.h"

namespace glitzway::content {
namespace {

/// Letters stand a little apart, or their sides would merge when a sign is seen at a slant.
constexpr float kTracking = 0.05f;
/// How far a straight piece may leave its curve at a smoothness of 1, in capital heights.
constexpr float kTolerance = 0.25f;
constexpr int kCurveSamples = 8;

/// Follows a glyph's contours as FreeType reads them out.
struct Pen {
    Vec2 origin;
    float scale = 1;
    std::vector<Outline> contours;

    Vec2 Place(const FT_Vector* point) const { return origin + Vec2(point->x, point->y) * scale; }

    // Adds the end of each piece but not the start, which the contour already holds. Sample 8
    // gives t = 1 and so lands on the end itself. Returning 0 lets FreeType go on.
    int CurveTo(Vec2 first, Vec2 second, Vec2 end) {
        Vec2 start = contours.back().back();
        for (int sample = 1; sample <= kCurveSamples; ++sample) {
            float t = float(sample) / kCurveSamples, s = 1 - t;
            contours.back().push_back(s * s * s * start + 3 * s * s * t * first + 3 * s * t * t * second +
                                      t * t * t * end);
        }
        return 0;
    }
};

Pen& PenOf(void* user) {
    return *static_cast<Pen*>(user);
}

constexpr FT_Outline_Funcs kPenStrokes{
    .move_to =
        [](const FT_Vector* to, void* user) {
            PenOf(user).contours.push_back({PenOf(user).Place(to)});
            return 0;
        },
    .line_to =
        [](const FT_Vector* to, void* user) {
            PenOf(user).contours.back().push_back(PenOf(user).Place(to));
            return 0;
        },
    .conic_to =
        [](const FT_Vector* control, const FT_Vector* to, void* user) {
            Pen& pen = PenOf(user);
            // A quadratic curve equals the cubic whose inner controls lie two thirds of the way to
            // its control point: on one axis, start 0, control 3 and end 6 give 2 and 4.
            Vec2 pull = pen.Place(control) * 2.f;
            return pen.CurveTo((pen.contours.back().back() + pull) / 3.f, (pen.Place(to) + pull) / 3.f, pen.Place(to));
        },
    .cubic_to =
        [](const FT_Vector* first, const FT_Vector* second, const FT_Vector* to, void* user) {
            Pen& pen = PenOf(user);
            return pen.CurveTo(pen.Place(first), pen.Place(second), pen.Place(to));
        }};

/// Drops the corners that change the shape least, until every one that is left matters.
void Simplify(Outline& outline, float tolerance) {
    auto weight = [&](std::size_t i) {
        std::size_t count = outline.size();
        return std::abs(SignedArea({outline[(i + count - 1) % count], outline[i], outline[(i + 1) % count]}));
    };
    // FreeType closes a contour by returning to its start, so a rectangle arrives with five
    // corners; the repeated one has weight 0 and goes first.
    while (outline.size() > 4) {
        std::size_t least = 0;
        for (std::size_t i = 1; i < outline.size(); ++i) least = weight(i) < weight(least) ? i : least;
        // The weight is an area, hence the square: a tolerance of 0.05 lets triangles of up to
        // 0.0025 go.
        if (weight(least) > tolerance * tolerance) return;
        outline.erase(outline.begin() + std::ptrdiff_t(least));
    }
}

/// Fonts differ in which way they wind, but a glyph's largest contour is never a hole.
void AddFigures(std::vector<Outline> contours, std::vector<Figure>& figures) {
    // Largest first, so that a rim is already in the list when its holes come up.
    std::ranges::sort(contours, {}, [](const Outline& contour) { return -std::abs(SignedArea(contour)); });
    bool reversed = !contours.empty() && SignedArea(contours.front()) < 0;
    for (Outline& contour : contours) {
        if (reversed) std::ranges::reverse(contour);
        if (SignedArea(contour) > 0) {
            figures.push_back({contour});
            continue;
        }
        // Searching backwards meets the smallest rim of this glyph first, so a hole in an island
        // goes to the island and not to the rim around both. A hole that no rim encloses is
        // dropped.
        auto around = std::find_if(figures.rbegin(), figures.rend(),
                                   [&](const Figure& figure) { return Encloses(figure.rim, contour.front()); });
        if (around != figures.rend()) around->holes.push_back(contour);
    }
}

}  // namespace

std::vector<Figure> TraceText(const std::string& fontFile, std::string_view text, int smoothness) {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    FT_Init_FreeType(&library);
    // Closing the library also frees its faces, so this covers the face on each way out, throws
    // included.
    std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> owner(library, FT_Done_FreeType);
    if (FT_New_Face(library, fontFile.c_str(), 0, &face) != 0)
        throw std::runtime_error("cannot read the font " + fontFile);

    auto load = [&](char32_t character) {
        // Index 0 means that the font has no such glyph; FT_Load_Char alone would load the font's
        // missing-glyph shape and report success.
        if (!FT_Get_Char_Index(face, character) || FT_Load_Char(face, character, FT_LOAD_NO_SCALE) != 0) {
            throw std::runtime_error("the font lacks a character of this text");
        }
        return face->glyph;
    };
    // An H stands on the baseline, so its bearing is its height. If that is 700 units, an advance
    // of 500 becomes 500 / 700 + 0.05, about 0.76.
    float scale = 1 / float(load('H')->metrics.horiBearingY);
    auto advance = [&](char32_t character) { return float(load(character)->metrics.horiAdvance) * scale + kTracking; };

    std::u32string characters;
    while (!text.empty()) characters += engine::TakeCharacter(text);
    // The last advance ends in a gap too, so half a gap to the right centres the letters
    // themselves: two advances of 0.8 run from -0.775 to 0.775.
    Vec2 origin(kTracking / 2, -0.5f);
    for (char32_t character : characters) origin.x -= advance(character) / 2;

    std::vector<Figure> figures;
    for (char32_t character : characters) {
        Pen pen{origin, scale};
        FT_Outline_Decompose(&load(character)->outline, &kPenStrokes, &pen);
        for (Outline& contour : pen.contours) Simplify(contour, kTolerance / float(smoothness));
        AddFigures(std::move(pen.contours), figures);
        origin.x += advance(character);
    }
    return figures;
}

}  // namespace glitzway::content
