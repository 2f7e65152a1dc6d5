#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace glitzway::engine {

struct XmlNode {
    enum class Kind { Start, Text, End };

    Kind kind;
    /// Of the element that starts, ends or holds the text.
    std::string name;
    std::string text;
};

/// A document's nodes in order. Throws `std::runtime_error` when it is not well formed.
std::vector<XmlNode> ReadXml(std::string_view xml);

}  // namespace glitzway::engine
