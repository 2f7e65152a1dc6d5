/*
 * Carries a described field to and from text through a JSON tree, which lives only during the
 * call.
 */
#include "engine/types/json.h"

#include <nlohmann/json.hpp>

namespace glitzway::engine::detail {

void ReadText(std::string_view text, Field field) {
    field.Read(ParseJson(text), Reader());
}

std::string WriteText(Field field) {
    Json json;
    field.Write(json);
    return JsonText(json);
}

}  // namespace glitzway::engine::detail
