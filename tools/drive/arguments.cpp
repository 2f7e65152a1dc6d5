/*
 * Takes a command's arguments one after another from the front of a text. Reads go through Word,
 * which shortens `_rest`, except Text, which takes all that is left. The text is only viewed, so
 * it must outlive the object and any word taken from it.
 */
#include "drive/arguments.h"

#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "engine/base/text.h"

namespace glitzway::drive {

using engine::Trim;

std::string_view Arguments::Word() {
    _rest = Trim(_rest);
    if (_rest.empty()) throw std::runtime_error("an argument is missing");
    const std::string_view word = _rest.substr(0, _rest.find_first_of(" \t"));
    _rest.remove_prefix(word.size());
    return word;
}

float Arguments::Number() {
    const std::string_view word = Word();
    if (const auto number = engine::ParseFloat(word)) return *number;
    throw std::runtime_error(fmt::format("'{}' is not a number", word));
}

int Arguments::Frames() {
    const std::string_view word = Word();
    // An empty optional compares as false with 0, so this one test refuses both non-numbers and
    // negative counts.
    if (const auto frames = engine::ParseInt(word); frames >= 0) return *frames;
    throw std::runtime_error(fmt::format("'{}' is not a number of frames", word));
}

engine::Vec2 Arguments::Point() {
    const float x = Number();
    return {x, Number()};
}

std::string Arguments::Text() {
    std::string_view text = Trim(std::exchange(_rest, {}));
    // The length check keeps a lone quote from counting as both the opening and the closing one. A
    // bare pair of quotes leaves nothing and throws below.
    if (text.size() >= 2 && text.starts_with('"') && text.ends_with('"')) text = text.substr(1, text.size() - 2);
    if (text.empty()) throw std::runtime_error("an argument is missing");
    return std::string(text);
}

bool Arguments::isEmpty() const {
    return Trim(_rest).empty();
}

bool Arguments::isPoint() const {
    const std::string_view text = Trim(_rest);
    const std::size_t gap = text.find_first_of(" \t");
    return gap != text.npos && engine::ParseFloat(text.substr(0, gap)) && engine::ParseFloat(text.substr(gap));
}

void Arguments::ExpectEnd() const {
    if (!Trim(_rest).empty()) throw std::runtime_error(fmt::format("'{}' is too much", Trim(_rest)));
}

}  // namespace glitzway::drive
