/*
 * Wraps messages in rich-text tags and supplies the names of the colours. The enum form of Colored
 * looks up the name and passes it to the text form, so both produce the same tag.
 */
#include "util/logging/string_logging_extensions.h"

#include <fmt/format.h>

namespace glitzway::util {

void DescribeEnum(engine::EnumNames<Colors>& names) {
    // Names are matched by position, so the list must follow the enumerators exactly.
    names.InOrder({"aqua",  "black",  "blue",      "brown",  "cyan",    "darkblue", "fuchsia",
                   "green", "grey",   "lightblue", "lime",   "magenta", "maroon",   "navy",
                   "olive", "purple", "red",       "silver", "teal",    "white",    "yellow"});
}

namespace StringLoggingExtensions {

std::string Colored(std::string_view message, Colors color) {
    return Colored(message, engine::EnumName(color));
}

std::string Colored(std::string_view message, std::string_view colorCode) {
    // The message is inserted unchanged, so calls can be nested: Bold applied to the result of
    // Sized puts the size tag inside the bold one.
    return fmt::format("<color={}>{}</color>", colorCode, message);
}

std::string Sized(std::string_view message, int size) {
    return fmt::format("<size={}>{}</size>", size, message);
}

std::string Bold(std::string_view message) {
    return fmt::format("<b>{}</b>", message);
}

std::string Italics(std::string_view message) {
    return fmt::format("<i>{}</i>", message);
}

}  // namespace StringLoggingExtensions
}  // namespace glitzway::util
