/*
 * Searches the texts of a parsed source for names written otherwise than the player should read
 * them, and for titles in title case. A check walks the JSON tree, hands the texts that hold a
 * blank to a plain string search, and reports a hit through `Build::Check` against the node it
 * stands in. A word is a run of ASCII letters. Both searches stop at the first hit in a text, so a
 * second one shows only once the first is gone.
 */
#include "content/frame/names_check.h"

#include <algorithm>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/base/text.h"

namespace glitzway::content {
namespace {

bool IsLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Digits count before a word but not after it: "2boost" starts no word at its "b", while in
// "boost2" the word ends before the digit.
bool IsWordCharacter(char c) {
    return IsLetter(c) || (c >= '0' && c <= '9');
}

/// The end of the word that `at` stands in, or `at` when it stands between words.
std::size_t WordEnd(std::string_view text, std::size_t at) {
    while (at < text.size() && IsLetter(text[at])) ++at;
    return at;
}

/// What is written at `at` when it is `name` in any case, from the start of a word; none otherwise.
std::optional<std::string_view> WrittenAt(std::string_view text, std::size_t at, std::string_view name) {
    if (at > 0 && IsWordCharacter(text[at - 1])) return std::nullopt;
    const std::string_view written = text.substr(at, name.size());
    if (!engine::EqualsIgnoreCase(written, name)) return std::nullopt;
    return written;
}

// The other names are tried first, since an exact hit on the current name returns none at once:
// with the name "Fame" and the other name "Fame boost", the longer one would go unseen.
std::optional<std::string_view> OtherNameAt(std::string_view text, std::size_t at, const Name& name) {
    for (std::string_view other : name.others) {
        const std::optional<std::string_view> written = WrittenAt(text, at, other);
        if (written && WordEnd(text, at + other.size()) == at + other.size()) return written;
    }
    const std::optional<std::string_view> written = WrittenAt(text, at, name.name);
    if (!written) return std::nullopt;
    const std::size_t end = at + name.name.size();
    // For "Fame booster" against "Fame boost", `end` is 10 and the word runs to 12, so all 12
    // characters are returned. A run-on is looked for before a difference in case, so the whole
    // word is quoted either way.
    if (WordEnd(text, end) != end) {
        if (name.name.find(' ') == std::string_view::npos) return std::nullopt;
        return text.substr(at, WordEnd(text, end) - at);
    }
    if (*written != name.name) return written;
    return std::nullopt;
}

bool IsUpper(char c) {
    return c >= 'A' && c <= 'Z';
}

bool IsLower(char c) {
    return c >= 'a' && c <= 'z';
}

/// Whether a word that starts at `at` follows the end of a sentence, or nothing but quotes and blanks.
bool StartsASentence(std::string_view text, std::size_t at) {
    while (at > 0 && (text[at - 1] == ' ' || text[at - 1] == '"' || text[at - 1] == '(')) --at;
    return at == 0 || std::string_view(".!?:\n").find(text[at - 1]) != std::string_view::npos;
}

bool NameStartsAt(std::string_view text, std::size_t at, std::span<const std::string_view> names) {
    for (std::string_view name : names) {
        if (text.substr(at, name.size()) == name && WordEnd(text, at + name.size()) == at + name.size()) return true;
    }
    return false;
}

// Hands over the nodes of the tree itself, not copies, because the callers look up a node's place
// by its address.
void Walk(const engine::Json& node, const std::function<void(const engine::Json&)>& visit) {
    if (node.is_string()) {
        visit(node);
    } else if (node.is_structured()) {
        for (const engine::Json& child : node) Walk(child, visit);
    }
}

/// What a screen, a row or a button is called.
bool IsTitleKey(std::string_view key) {
    static constexpr std::string_view kKeys[] = {"title", "name", "label", "heading", "description"};
    return std::ranges::find(kKeys, key) != std::end(kKeys);
}

/// The texts under the keys that name what a screen, a row or a button is, and the texts of a panel's ribbon, which
/// is its title however it was handed down.
void WalkTitles(const engine::Json& node, const std::function<void(const engine::Json&)>& visit,
                bool inRibbon = false) {
    if (node.is_object()) {
        for (const auto& [key, child] : node.items()) {
            // A string is judged by its own key, while `inRibbon` stays set for everything below a
            // "Ribbon" key, through arrays too. Strings that stand directly in an array have no
            // key and are not visited.
            if (child.is_string() && (IsTitleKey(key) || (inRibbon && key == "text"))) {
                visit(child);
            } else {
                WalkTitles(child, visit, inRibbon || key == "Ribbon");
            }
        }
    } else if (node.is_array()) {
        for (const engine::Json& child : node) WalkTitles(child, visit, inRibbon);
    }
}

}  // namespace

// "City" is listed beside "Monster City" because `FindTitleCase` tests each word from its own
// start: after "Monster" has passed, "City" must pass by itself.
std::vector<std::string_view> ProperNames() {
    return {"Edgar", "Edgars", "Glitzway", "City", "Promenade", "Studios", "Monster City", "Stella", "Rex",
            "Dash",  "Duke",   "Mona",     "Roxy", "Viva",      "Nova",    "Ace",          "Scoop"};
}

std::optional<std::string> FindTitleCase(std::string_view text, std::span<const std::string_view> names) {
    bool first = true;
    for (std::size_t at = 0; at < text.size(); at = WordEnd(text, at) + 1) {
        while (at < text.size() && !IsLetter(text[at])) ++at;
        if (at >= text.size()) break;
        if (at > 0 && IsWordCharacter(text[at - 1])) continue;
        const std::size_t end = WordEnd(text, at);
        const bool capitalised = IsUpper(text[at]) && end > at + 1 && IsLower(text[at + 1]);
        // `first` is cleared ahead of the other tests so that it belongs to the first word
        // whatever its case: in "daily Reward", "daily" clears it and "Reward" is found.
        if (!std::exchange(first, false) && capitalised && !StartsASentence(text, at) && !NameStartsAt(text, at, names))
            return std::string(text.substr(at, end - at));
    }
    return std::nullopt;
}

void CheckTitleCase(Build& build, const Source& source, std::span<const std::string_view> names,
                    std::set<std::string>& reported) {
    WalkTitles(source.json(), [&](const engine::Json& node) {
        const std::string& text = node.get_ref<const std::string&>();
        if (text.find(' ') == std::string::npos) return;
        const std::optional<std::string> word = FindTitleCase(text, names);
        if (!word) return;
        const Location where = source.Locate(&node);
        // The key is the place alone, not the text or the kind of check, so a set shared between
        // sources or checks lets only the first report for a line through.
        if (!reported.insert(fmt::format("{}:{}", where.file, where.line)).second) return;
        build.Check(source, [&] {
            throw engine::ContentError(
                node,
                fmt::format("'{}' is in title case: a title is in sentence case, and '{}' is no name", text, *word));
        });
    });
}

// The leftmost hit wins, and at one place the earlier entry of `names`. `written` is copied, but
// `OtherName::name` still views the text behind `names`, which must outlive the result.
std::optional<OtherName> FindOtherName(std::string_view text, std::span<const Name> names) {
    for (std::size_t at = 0; at < text.size(); ++at) {
        for (const Name& name : names) {
            if (std::optional<std::string_view> written = OtherNameAt(text, at, name))
                return OtherName{std::string(*written), name.name};
        }
    }
    return std::nullopt;
}

void CheckNames(Build& build, const Source& source, std::span<const Name> names, std::string_view kind,
                std::set<std::string>& reported) {
    Walk(source.json(), [&](const engine::Json& node) {
        // Ids, paths and the names of parts hold no blank; what a player reads is words.
        const std::string& text = node.get_ref<const std::string&>();
        if (text.find(' ') == std::string::npos) return;
        const std::optional<OtherName> other = FindOtherName(text, names);
        if (!other) return;
        const Location where = source.Locate(&node);
        if (!reported.insert(fmt::format("{}:{}", where.file, where.line)).second) return;
        build.Check(source, [&] {
            throw engine::ContentError(
                node, fmt::format("'{}' is another name for {} '{}'", other->written, kind, other->name));
        });
    });
}

}  // namespace glitzway::content
