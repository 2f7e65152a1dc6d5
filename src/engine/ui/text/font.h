#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/resources/asset.h"

namespace glitzway::engine {

class Fields;
class Texture;

/// One character's picture. Lengths are fractions of the text size.
struct Glyph {
    void Describe(Fields& fields);
    /// How far the character that follows moves; negative closes up.
    float KerningWith(char32_t next) const;

    int code = 0;
    float advance = 0;
    /// From the pen on the baseline, with the margin of the distance field.
    Rect box;
    Rect uv;
    /// Ascending, and index for index with `kerning`.
    std::vector<int> kernsWith;
    std::vector<float> kerning;
};

/// All that laying out text needs to know of a font, in fractions of the text size.
struct FontMetrics {
    void Describe(Fields& fields);
    const Glyph* Find(char32_t code) const;

    float capHeight = 0;
    /// How far the distance field reaches to either side of an edge.
    float spread = 0;
    /// Ascending by code.
    std::vector<Glyph> glyphs;
};

/// A typeface as the content builder bakes it: metrics, and a page of distance fields that is sharp at any size.
class Font : public Asset {
public:
    static constexpr std::string_view kDefaultName = "Heavy";

    /// Throws when the package has no font of the default name.
    static std::shared_ptr<Font> Default();
    /// The texture that holds the glyphs of a font.
    static std::string PageName(std::string_view fontName);

    explicit Font(FontMetrics metrics) : _metrics(std::move(metrics)) {}

    const FontMetrics& metrics() const { return _metrics; }
    /// Loaded when it is first drawn.
    const Texture& page();

private:
    FontMetrics _metrics;
    std::shared_ptr<Texture> _page;
};

}  // namespace glitzway::engine
