#include "util/elements/json_token_reader.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <utility>

#include <fmt/format.h>

#include "engine/base/text.h"
#include "engine/types/json_text.h"

namespace glitzway::util {
namespace {

constexpr std::size_t kMaxDepth = 200;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr char32_t kHighSurrogates = 0xD800;
constexpr char32_t kLowSurrogates = 0xDC00;
constexpr char32_t kSurrogateCount = 0x400;
constexpr char32_t kFirstPairedCharacter = 0x10000;

template <class Number, class... Base>
std::optional<Number> ParseWhole(std::string_view text, Base... base) {
    Number number{};
    auto [end, error] = std::from_chars(text.begin(), text.end(), number, base...);
    return error == std::errc() && end == text.end() ? std::optional(number) : std::nullopt;
}

bool IsAmong(char32_t unit, char32_t surrogates) {
    return unit >= surrogates && unit < surrogates + kSurrogateCount;
}

}  // namespace

JsonTokenReader::JsonTokenReader(std::string_view text) : _text(text), _rest(text) {
    Take(kByteOrderMark);
}

JsonToken JsonTokenReader::Read() {
    _value = {};
    return _token = ReadNext();
}

JsonToken JsonTokenReader::ReadNext() {
    if (_closers.empty() && std::exchange(_started, true)) return JsonToken::None;
    SkipBlanks();
    if (_closers.empty()) return _rest.empty() ? JsonToken::None : ReadValue();
    if (_token == JsonToken::PropertyName) return ReadValue();

    bool inObject = _closers.back() == '}';
    if (Take({&_closers.back(), 1})) {
        _closers.pop_back();
        return inObject ? JsonToken::ObjectEnd : JsonToken::ArrayEnd;
    }
    bool isFirst = _token == JsonToken::ObjectStart || _token == JsonToken::ArrayStart;
    if (!isFirst && !Take(",")) Fail("expected a comma or a closing bracket");
    SkipBlanks();
    return inObject ? ReadName() : ReadValue();
}

JsonToken JsonTokenReader::ReadName() {
    _value = ReadString();
    SkipBlanks();
    if (!Take(":")) Fail("expected a colon");
    return JsonToken::PropertyName;
}

JsonToken JsonTokenReader::ReadValue() {
    if (Take("{")) return Open('}', JsonToken::ObjectStart);
    if (Take("[")) return Open(']', JsonToken::ArrayStart);
    if (Take("null")) return JsonToken::Null;
    if (bool truth = Take("true"); truth || Take("false")) {
        _value = truth;
        return JsonToken::Boolean;
    }
    if (!_rest.starts_with('"') && !_rest.starts_with('\'')) return ReadNumber();
    _value = ReadString();
    return JsonToken::String;
}

JsonToken JsonTokenReader::Open(char closer, JsonToken token) {
    if (_closers.size() == kMaxDepth) Fail("nested too deeply");
    _closers.push_back(closer);
    return token;
}

JsonToken JsonTokenReader::ReadNumber() {
    const char* start = _rest.data();
    Take("-");
    TakeDigits();
    bool hasPoint = Take(".");
    if (hasPoint) TakeDigits();
    bool hasExponent = Take("e") || Take("E");
    if (hasExponent) {
        if (!Take("+")) Take("-");
        TakeDigits();
    }

    std::string_view number(start, _rest.data());
    if (hasPoint || hasExponent) {
        std::optional<double> real = ParseWhole<double>(number);
        if (!real) Fail("the number is out of range");
        _value = *real;
        return JsonToken::Real;
    }
    if (auto small = ParseWhole<std::int64_t>(number)) {
        _value = *small;
        return JsonToken::Natural;
    }
    if (auto large = ParseWhole<std::uint64_t>(number)) {
        _value = *large;
        return JsonToken::Natural;
    }
    if (!IsDecimal(number)) Fail("the number is out of range");
    _value = Decimal{std::string(number)};
    return JsonToken::Real;
}

std::string JsonTokenReader::ReadString() {
    char quote = TakeByte();
    if (quote != '"' && quote != '\'') Fail("expected a quoted text");
    std::string text;
    for (char c = TakeByte(); c != quote; c = TakeByte()) {
        if (c == '\\') {
            engine::AppendCharacter(text, ReadEscape());
        } else {
            text += c;
        }
    }
    return text;
}

char32_t JsonTokenReader::ReadEscape() {
    constexpr std::string_view kLetters = "\"'\\/bfnrt";
    constexpr std::string_view kMeanings = "\"'\\/\b\f\n\r\t";
    if (!Take("u")) {
        std::size_t letter = kLetters.find(TakeByte());
        if (letter == kLetters.npos) Fail("unknown escape");
        return kMeanings[letter];
    }

    char32_t unit = ReadCodeUnit();
    if (!IsAmong(unit, kHighSurrogates) && !IsAmong(unit, kLowSurrogates)) return unit;
    std::string_view afterFirst = _rest;
    char32_t low = Take("\\u") ? ReadCodeUnit() : 0;
    if (IsAmong(unit, kHighSurrogates) && IsAmong(low, kLowSurrogates)) {
        return kFirstPairedCharacter + (unit - kHighSurrogates) * kSurrogateCount + (low - kLowSurrogates);
    }
    _rest = afterFirst;
    return U'\uFFFD';
}

char32_t JsonTokenReader::ReadCodeUnit() {
    std::string digits{TakeByte(), TakeByte(), TakeByte(), TakeByte()};
    std::optional<std::uint16_t> unit = ParseWhole<std::uint16_t>(digits, 16);
    if (!unit) Fail("expected four hex digits");
    return *unit;
}

void JsonTokenReader::SkipBlanks() {
    while (true) {
        _rest.remove_prefix(std::min(_rest.find_first_not_of(" \t\r\n"), _rest.size()));
        if (Take("//")) {
            _rest.remove_prefix(std::min(_rest.find('\n'), _rest.size()));
        } else if (Take("/*")) {
            while (!Take("*/")) TakeByte();
        } else {
            return;
        }
    }
}

bool JsonTokenReader::Take(std::string_view expected) {
    if (!_rest.starts_with(expected)) return false;
    _rest.remove_prefix(expected.size());
    return true;
}

void JsonTokenReader::TakeDigits() {
    std::size_t count = std::min(_rest.find_first_not_of("0123456789"), _rest.size());
    if (count == 0) Fail("expected a value");
    _rest.remove_prefix(count);
}

char JsonTokenReader::TakeByte() {
    if (_rest.empty()) Fail("the text ends too soon");
    char byte = _rest.front();
    _rest.remove_prefix(1);
    return byte;
}

void JsonTokenReader::Fail(std::string_view problem) const {
    throw engine::JsonError(fmt::format("invalid JSON at byte {}: {}", _text.size() - _rest.size(), problem));
}

}  // namespace glitzway::util
