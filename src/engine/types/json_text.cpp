#include "engine/types/json_text.h"

#include <nlohmann/json.hpp>

namespace glitzway::engine {
namespace {

constexpr int kMaxDepth = 128;

/// Copying and printing a tree recurse, so a hostile text must not get to build a deep one.
void CheckDepth(std::string_view text) {
    int depth = 0;
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '\\') ++i;
        if (c == '"') quoted = !quoted;
        if (!quoted) depth += (c == '[' || c == '{') - (c == ']' || c == '}');
        if (depth > kMaxDepth) throw JsonError("JSON is nested too deeply");
    }
}

}  // namespace

Json ParseJson(std::string_view text) {
    CheckDepth(text);
    try {
        return Json::parse(text);
    } catch (const Json::parse_error& error) {
        // The library's own message quotes the text, which may hold a secret.
        throw JsonError("malformed JSON at byte " + std::to_string(error.byte));
    } catch (const Json::exception&) {
        throw JsonError("JSON holds a number out of range");
    }
}

std::string JsonText(const Json& json) {
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace glitzway::engine
