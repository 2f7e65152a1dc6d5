/*
 * Converts the tree that yaml-cpp loads into nodes, recursively, giving each a line and each plain
 * scalar a type. Quoting decides whether a scalar may become a number or a flag, and is remembered
 * for keys. Errors from yaml-cpp leave as SourceError too.
 */
#include "content/source/yaml_reader.h"

#include <charconv>
#include <optional>

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

namespace glitzway::content {
namespace {

/// Far deeper than any source; only an alias that holds itself gets there.
constexpr int kMaxDepth = 100;

// yaml-cpp tags an unquoted scalar without a tag of its own as "?", and a quoted one as "!".
bool IsPlain(const YAML::Node& scalar) {
    return scalar.Tag() == "?";
}

/// Ids such as 007, and words such as "inf" and "nan", stay text.
bool LooksNumeric(std::string_view text) {
    if (text.starts_with('-')) text.remove_prefix(1);
    if (text.empty() || text.find_first_of(".0123456789") != 0) return false;
    // A leading zero is allowed only alone or before a point: 0 and 0.5 pass, 007 does not.
    return text.size() == 1 || text[0] != '0' || text[1] == '.';
}

template <class Number>
std::optional<Number> ParseWhole(std::string_view text) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be used up: 12px stays text, and 3.5 fails as an integer and is then
    // tried as a double. An integer too large for 64 bits becomes a double in the same way.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

Node::Value PlainValue(const std::string& text) {
    if (text == "true" || text == "false") return text == "true";
    if (LooksNumeric(text)) {
        if (const auto whole = ParseWhole<std::int64_t>(text)) return *whole;
        if (const auto real = ParseWhole<double>(text)) return *real;
    }
    return text;
}

Location Place(const YAML::Node& yaml, const Location& parent) {
    // Marks count lines from 0 and places from 1. A node without a mark takes its parent's line.
    return {parent.file, yaml.Mark().is_null() ? parent.line : yaml.Mark().line + 1};
}

Node Convert(const YAML::Node& yaml, const Location& where, int depth) {
    if (depth > kMaxDepth) throw SourceError(where, "nested too deeply");
    // A YAML null matches none of the branches below, so its value stays nothing.
    Node node{{}, where};
    if (yaml.IsScalar()) {
        node.value = IsPlain(yaml) ? PlainValue(yaml.Scalar()) : Node::Value(yaml.Scalar());
    } else if (yaml.IsSequence()) {
        auto& list = node.value.emplace<Node::List>();
        for (const YAML::Node& item : yaml) list.push_back(Convert(item, Place(item, where), depth + 1));
    } else if (yaml.IsMap()) {
        auto& map = node.value.emplace<Node::Map>();
        for (const auto& pair : yaml) {
            const Location place = Place(pair.first, where);
            if (!pair.first.IsScalar()) throw SourceError(place, "a key must be text");
            const std::string& key = pair.first.Scalar();
            // Sees the entries so far, because the map being filled already sits inside the node.
            if (node.Find(key)) throw SourceError(place, fmt::format("duplicate key '{}'", key));
            map.push_back({key, Convert(pair.second, place, depth + 1), !IsPlain(pair.first)});
        }
    }
    return node;
}

}  // namespace

Node ReadYaml(const std::filesystem::path& file) {
    const Location top{file.string()};
    try {
        return Convert(YAML::LoadFile(file.string()), top, 0);
    } catch (const YAML::Exception& error) {
        throw SourceError({top.file, error.mark.is_null() ? 1 : error.mark.line + 1}, error.msg);
    }
}

}  // namespace glitzway::content
