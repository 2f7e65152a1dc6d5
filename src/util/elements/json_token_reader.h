#pragma once

#include <string_view>
#include <vector>

#include "util/elements/scalar.h"

namespace glitzway::util {

enum class JsonToken {
    None,
    Null,
    ObjectStart,
    ObjectEnd,
    PropertyName,
    ArrayStart,
    ArrayEnd,
    Real,
    Natural,
    String,
    Boolean
};

/// Splits the first value of a JSON text into tokens, accepting comments and single quotes. It checks the grammar as it
/// goes: malformed, truncated or too deeply nested text throws `engine::JsonError`.
class JsonTokenReader {
public:
    /// The text must outlive the reader.
    explicit JsonTokenReader(std::string_view text);

    /// Moves to the next token. That is `None` for a text with no value, and once the first value is complete.
    JsonToken Read();
    JsonToken token() const { return _token; }
    /// An integer is signed, else unsigned, else a `Decimal`, whichever holds it first.
    const Scalar& value() const { return _value; }

private:
    JsonToken ReadNext();
    JsonToken ReadName();
    JsonToken ReadValue();
    JsonToken Open(char closer, JsonToken token);
    JsonToken ReadNumber();
    std::string ReadString();
    char32_t ReadEscape();
    char32_t ReadCodeUnit();

    void SkipBlanks();
    bool Take(std::string_view expected);
    void TakeDigits();
    char TakeByte();
    [[noreturn]] void Fail(std::string_view problem) const;

    std::string_view _text;
    std::string_view _rest;
    /// The bracket that ends each open container, innermost last.
    std::vector<char> _closers;
    bool _started = false;
    JsonToken _token = JsonToken::None;
    Scalar _value;
};

}  // namespace glitzway::util
