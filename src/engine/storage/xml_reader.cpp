/*
 * Flattens a parsed XML document into a list of start, text and end entries, so that callers need
 * no types of the parser. Attributes are not carried over.
 */
#include "engine/storage/xml_reader.h"

#include <stdexcept>

#include <fmt/format.h>
#include <pugixml.hpp>

namespace glitzway::engine {
namespace {

// An element a that holds the text x and an empty element b gives Start a, Text x, Start b, End b,
// End a.
void ListChildren(const pugi::xml_node& parent, std::vector<XmlNode>& nodes) {
    for (const pugi::xml_node& child : parent) {
        if (child.type() != pugi::node_element) {
            nodes.push_back({XmlNode::Kind::Text, parent.name(), child.value()});
            continue;
        }
        nodes.push_back({XmlNode::Kind::Start, child.name(), ""});
        ListChildren(child, nodes);
        nodes.push_back({XmlNode::Kind::End, child.name(), ""});
    }
}

}  // namespace

std::vector<XmlNode> ReadXml(std::string_view xml) {
    pugi::xml_document document;
    const pugi::xml_parse_result result = document.load_buffer(xml.data(), xml.size());
    if (!result) throw std::runtime_error(fmt::format("bad XML at byte {}: {}", result.offset, result.description()));
    std::vector<XmlNode> nodes;
    ListChildren(document, nodes);
    return nodes;
}

}  // namespace glitzway::engine
