/*
 * Declares the named colours and the functions that return a message wrapped in markup, leaving
 * the original untouched.
 */
#pragma once

#include <string>
#include <string_view>

#include "engine/types/enum_names.h"

namespace glitzway::util {

// The values count up from 0 in this order, which DescribeEnum repeats as a list of names; a
// colour added here needs its name at the same place there.
enum class Colors {
    aqua,
    black,
    blue,
    brown,
    cyan,
    darkblue,
    fuchsia,
    green,
    grey,
    lightblue,
    lime,
    magenta,
    maroon,
    navy,
    olive,
    purple,
    red,
    silver,
    teal,
    white,
    yellow
};
void DescribeEnum(engine::EnumNames<Colors>& names);

/// Rich-text markup that makes a service's log tag stand out.
namespace StringLoggingExtensions {

std::string Colored(std::string_view message, Colors color);
std::string Colored(std::string_view message, std::string_view colorCode);
std::string Sized(std::string_view message, int size);
std::string Bold(std::string_view message);
std::string Italics(std::string_view message);

}  // namespace StringLoggingExtensions
}  // namespace glitzway::util
