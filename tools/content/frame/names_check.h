#pragma once

#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "content/frame/build.h"

namespace glitzway::content {

/// A thing that the player reads one name for, and the other names that it has gone by.
struct Name {
    std::string_view name;
    std::vector<std::string_view> others;
};

/// Where a text calls a thing otherwise: in another case ("the super costume" for "Super costume"), with the name's
/// last word run on ("Fame booster" for "Fame boost"), or by one of its other names in any case. A one-word name run
/// on makes another word, as "Magnetic" does, and passes.
struct OtherName {
    std::string written;
    std::string_view name;
};
std::optional<OtherName> FindOtherName(std::string_view text, std::span<const Name> names);

/// Reports, at the line where it is written, each text of a source that calls one of `names` otherwise, once for each
/// place in `reported`. `kind` says what the names are: "the power-up".
void CheckNames(Build& build, const Source& source, std::span<const Name> names, std::string_view kind,
                std::set<std::string>& reported);

}  // namespace glitzway::content
