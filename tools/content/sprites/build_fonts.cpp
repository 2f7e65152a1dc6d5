/*
 * Writes two outputs for each font source, the metrics as JSON and the glyph page as PNG, both
 * taken from one shared, deferred bake.
 */
#include "content/sprites/build_fonts.h"

#include <future>

#include "content/frame/build.h"
#include "content/frame/file_bytes.h"
#include "content/sprites/font_baker.h"
#include "engine/types/json.h"

namespace glitzway::content {
namespace {

struct FontRecipe {
    void Describe(engine::Fields& fields) { fields("file", file); }

    std::string file;
};

}  // namespace

void BuildFonts(Build& build) {
    for (const Source& source : build.Sources("fonts")) {
        // Baked once for both outputs, and only if one of them is out of date.
        const std::shared_future<BakedFont> font =
            std::async(std::launch::deferred, [source] { return BakeFont(ReadBytes(source.Read<FontRecipe>().file)); });
        // The first get() bakes on the calling thread. A later one reuses the result, or throws
        // the same error again if baking failed.
        build.WriteCached("fonts/" + source.name() + ".json", source,
                          [font](const Source&) { return engine::ToJsonText(font.get().metrics); });
        build.WriteCached("textures/" + engine::Font::PageName(source.name()) + ".png", source,
                          [font](const Source&) { return font.get().page.EncodePng(); });
    }
}

}  // namespace glitzway::content
