/*
 * Finds glyphs and kerning by binary search, which relies on the baked arrays being sorted, and
 * loads fonts and their glyph textures from the resources by name.
 */
#include "engine/ui/text/font.h"

#include <algorithm>

#include "engine/graphics/texture.h"
#include "engine/resources/resources.h"
#include "engine/types/fields.h"

namespace glitzway::engine {

void Glyph::Describe(Fields& fields) {
    fields("code", code);
    fields("advance", advance);
    fields("box", box);
    fields("uv", uv);
    fields("kernsWith", kernsWith);
    fields("kerning", kerning);
}

float Glyph::KerningWith(char32_t next) const {
    const auto found = std::ranges::lower_bound(kernsWith, int(next));
    // The position found in one array indexes the other: with kernsWith {65, 86}, a next of 86
    // reads kerning[1]. A pair that is not listed moves nothing.
    return found != kernsWith.end() && *found == int(next) ? kerning.at(found - kernsWith.begin()) : 0;
}

void FontMetrics::Describe(Fields& fields) {
    fields("capHeight", capHeight);
    fields("spread", spread);
    fields("glyphs", glyphs);
}

const Glyph* FontMetrics::Find(char32_t code) const {
    const auto found = std::ranges::lower_bound(glyphs, int(code), {}, &Glyph::code);
    // The search stops at the first code that is not smaller, which may be a different character.
    // The pointer returned leads into `glyphs` and lasts only as long as that vector stays
    // unchanged.
    return found != glyphs.end() && found->code == int(code) ? &*found : nullptr;
}

std::shared_ptr<Font> Font::Default() {
    auto font = Resources::Load<Font>(kDefaultName);
    if (!font) throw std::runtime_error(fmt::format("the package has no font \"{}\"", kDefaultName));
    return font;
}

std::string Font::PageName(std::string_view fontName) {
    return fmt::format("Glyphs/{}", fontName);
}

const Texture& Font::page() {
    // A failed load leaves this null, so the next call tries again.
    if (!_page) {
        _page = Resources::Load<Texture>(PageName(name()));
        if (!_page) throw std::runtime_error(fmt::format("the package has no glyphs for the font \"{}\"", name()));
        _page->mipmaps = false;
        _page->redOnly = true;
    }
    return *_page;
}

}  // namespace glitzway::engine
