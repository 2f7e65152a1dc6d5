/*
 * Damages a text in a fixed set of ways, for tests of whatever reads it. The first entries of the
 * table work on bytes, while the JSON ones parse the text, rebuild the tree and dump it again.
 * `Leaves` turns a change of one leaf into such a function from text to text, and
 * `WithEveryNumberAs` goes through it too. The table copies the function objects declared above
 * it, so they must stay above it to be initialized first.
 */
#include "support/spoilings.h"

#include <cctype>

#include <nlohmann/json.hpp>

namespace glitzway::tests {
namespace {

using Json = nlohmann::ordered_json;

using Spoil = std::function<std::string(const std::string&)>;

std::string Truncated(const std::string& text) {
    return text.substr(0, text.size() / 2);
}

// Changes the bytes at 3, 14, 25 and so on, so a text of three bytes or fewer comes back as it
// was.
std::string Flipped(const std::string& text) {
    std::string spoilt = text;
    for (std::size_t at = 3; at < spoilt.size(); at += 11) spoilt[at] = static_cast<char>(spoilt[at] ^ 0x5a);
    return spoilt;
}

/// Walks a JSON tree and changes each leaf as `change` says.
Json Walk(const Json& value, const std::function<Json(const Json&)>& change) {
    if (value.is_object()) {
        Json copy = Json::object();
        for (const auto& [key, inner] : value.items()) copy[key] = Walk(inner, change);
        return copy;
    }
    if (value.is_array()) {
        Json copy = Json::array();
        for (const Json& inner : value) copy.push_back(Walk(inner, change));
        return copy;
    }
    return change(value);
}

Spoil Leaves(std::function<Json(const Json&)> change) {
    return [change = std::move(change)](const std::string& text) {
        // With `false`, a text that is not JSON gives a discarded value instead of an exception,
        // and is then handed back untouched.
        const Json parsed = Json::parse(text, nullptr, false);
        return parsed.is_discarded() ? text : Walk(parsed, change).dump();
    };
}

/// Numbers become texts, texts numbers, and lists and objects swap their kinds.
const Spoil kWrongTypes = [](const std::string& text) {
    const Json parsed = Json::parse(text, nullptr, false);
    if (parsed.is_discarded()) return text;
    // Goes its own way rather than through `Leaves`, since lists and objects change too: {"a": [1,
    // "x"]} becomes [{"0": "1"}], losing the keys and all but the first item of the list. An empty
    // list becomes {"0": null}, and a null an empty list.
    const std::function<Json(const Json&)> swap = [&swap](const Json& value) -> Json {
        if (value.is_object()) {
            Json list = Json::array();
            for (const auto& [key, inner] : value.items()) list.push_back(swap(inner));
            return list;
        }
        if (value.is_array()) return Json::object({{"0", value.empty() ? Json() : swap(value.front())}});
        if (value.is_number() || value.is_boolean()) return value.dump();
        if (value.is_string()) return 7;
        return Json::array();
    };
    return swap(parsed).dump();
};

const Spoil kHugeNumbers = Leaves([](const Json& value) -> Json {
    // A text is replaced only if it starts with a digit, so "12 px" changes and "-5" does not.
    if (value.is_number()) return 1e300;
    if (value.is_string() && !value.get<std::string>().empty() && std::isdigit(value.get<std::string>()[0]))
        return "99999999999999999999999";
    return value;
});

const Spoil kNegativeNumbers =
    Leaves([](const Json& value) -> Json { return value.is_number() ? Json(-2147483649LL) : value; });

const Spoil kEmptyTexts = Leaves([](const Json& value) -> Json { return value.is_string() ? Json("") : value; });

const Spoiling kSpoilings[] = {
    {"truncated", Truncated},
    {"flipped", Flipped},
    {"emptied", [](const std::string&) { return std::string(); }},
    {"wrong types", kWrongTypes},
    {"huge numbers", kHugeNumbers},
    {"negative numbers", kNegativeNumbers},
    {"empty texts", kEmptyTexts},
    {"not an object", [](const std::string&) { return std::string("[1, \"two\", null]"); }},
};

}  // namespace

std::span<const Spoiling> Spoilings() {
    return kSpoilings;
}

std::string WithEveryNumberAs(const std::string& text, std::string_view number) {
    // A `number` that is not JSON throws here, whereas a `text` that is not JSON is returned as it
    // is.
    const Json value = Json::parse(number);
    return Leaves([&](const Json& leaf) { return leaf.is_number() ? value : leaf; })(text);
}

}  // namespace glitzway::tests
