/*
 * Lists clip replacements as text, and filters out the pairs that change nothing.
 */
#include "util/scene/clip_override_set_extensions.h"

#include <fmt/format.h>

namespace glitzway::util::ClipOverrideSetExtensions {

std::string GetDump(const engine::ClipOverrideSet& set) {
    auto shown = [](std::string_view clip) { return clip.empty() ? "null" : clip; };
    std::string lines;
    for (const auto& [original, replacement] : set)
        lines += fmt::format("{} => {}\n", shown(original), shown(replacement));
    return lines;
}

engine::ClipOverrideSet GetActivePairs(engine::ClipOverrideSet set) {
    // Works on the by-value parameter. A pair from run to jump is kept, while run to run, or run
    // to an empty name, goes.
    std::erase_if(set, [](const auto& pair) { return pair.second.empty() || pair.second == pair.first; });
    return set;
}

}  // namespace glitzway::util::ClipOverrideSetExtensions
