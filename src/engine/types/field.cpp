/*
 * Turns failed readings into exceptions, and reads plain text through a field's codec.
 */
#include "engine/types/field.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace glitzway::engine {

void Reader::Fail(const Json& where, const std::string& message) const {
    if (strict) throw ContentError(where, message);
    throw JsonError(message);
}

void Reader::Expected(const Json& where, std::string_view what) const {
    // Only content is quoted: other texts may be secret.
    bool quote = strict && where.is_primitive();
    Fail(where, fmt::format("expected {}, not {}", what, quote ? JsonText(where) : where.type_name()));
}

void Field::ReadLiteral(std::string_view text) const {
    // A default Reader is lenient, which lets "3" become a number. It has no findReference, so a
    // reference accepts only an empty text.
    Read(Json(text), Reader());
}

}  // namespace glitzway::engine
