#pragma once

#include <string>
#include <string_view>

#include "engine/types/fields.h"
#include "engine/types/json_text.h"

/// Maps described records, and containers of them, to and from JSON. Reading throws `JsonError`.
namespace glitzway::engine {

namespace detail {
void ReadText(std::string_view text, Field field);
std::string WriteText(Field field);
}  // namespace detail

/// Reads content, strictly.
template <class T>
void ReadContent(const Json& json, T& value) {
    Field::Of(value).Read(json, Reader{.strict = true});
}

template <class T>
T FromJson(const Json& json) {
    T value{};
    Field::Of(value).Read(json, Reader());
    return value;
}

template <class T>
T FromJsonText(std::string_view text) {
    T value{};
    detail::ReadText(text, Field::Of(value));
    return value;
}

/// The caller includes the JSON library's header, as anyone who holds a tree does.
template <class T, class Tree = Json>
Tree ToJson(const T& value) {
    Tree json;
    detail::WriteValue(value, json);
    return json;
}

template <class T>
std::string ToJsonText(const T& value) {
    return detail::WriteText(Field::Of(const_cast<T&>(value)));
}

}  // namespace glitzway::engine
