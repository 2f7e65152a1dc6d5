#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace glitzway::engine {

/// A JSON tree that keeps its members in order. Include <nlohmann/json.hpp> in the source file that looks inside one.
using Json = nlohmann::ordered_json;

/// Text that is not JSON, or JSON that does not fit the value it is read into.
struct JsonError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A mistake in content. The content builder turns `where` into a file and a line.
struct ContentError : JsonError {
    ContentError(const Json& node, const std::string& message) : JsonError(message), where(&node) {}

    const Json* where;
};

/// Throws `JsonError`, also for nesting too deep to be honest.
Json ParseJson(std::string_view text);
/// Compact text. Bytes that are not UTF-8 are replaced rather than refused.
std::string JsonText(const Json& json);

}  // namespace glitzway::engine
