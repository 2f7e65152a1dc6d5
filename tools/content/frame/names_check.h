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

/// The names that keep their capitals inside a sentence-case text, besides the power-ups': the currency, the game, the
/// zones and the cast.
std::vector<std::string_view> ProperNames();

/// Where a title is not in sentence case: the first word after its first, and not after the end of a sentence, that
/// starts with a capital and is not the start of one of `names`. "Daily Reward" gives "Reward"; "Daily reward",
/// "Handful of Edgars" and "Buy now. Pay later" give nothing. Words in capitals alone, such as "OK", pass.
std::optional<std::string> FindTitleCase(std::string_view text, std::span<const std::string_view> names);

/// Reports, at its line, each title of a source (a text under the key "title" or "name") that `FindTitleCase` finds
/// in title case, once for each place in `reported`.
void CheckTitleCase(Build& build, const Source& source, std::span<const std::string_view> names,
                    std::set<std::string>& reported);

}  // namespace glitzway::content
