#pragma once

#include <concepts>
#include <string>
#include <string_view>

#include "engine/types/enum_names.h"

namespace glitzway::data {

/// The name of a currency, a counter or a category, as a parameter. An enumeration value stands for its member's name.
struct Key {
    Key(std::convertible_to<std::string_view> auto const& text) : name(std::string_view(text)) {}
    Key(engine::NamedEnum auto value) : name(engine::EnumName(value)) {}

    std::string name;
};

}  // namespace glitzway::data
