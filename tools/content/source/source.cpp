/*
 * Makes JSON from a tree of nodes and keeps both, so that a place can be found again from a JSON
 * node. Locate walks the two trees in step and compares addresses, not values, which is why a
 * copied node is not found. Copies of a Source share one block of data, so a pointer into the JSON
 * of one works with the others.
 */
#include "content/source/source.h"

#include <nlohmann/json.hpp>

#include "content/source/node.h"

namespace glitzway::content {
namespace {

using engine::Json;

struct JsonMaker {
    Json operator()(std::monostate) const { return nullptr; }

    Json operator()(const Node::List& list) const {
        Json json = Json::array();
        for (const Node& item : list) json.push_back(std::visit(*this, item.value));
        return json;
    }

    Json operator()(const Node::Map& map) const {
        Json json = Json::object();
        // Growing an ordered object copies its members, with all that they hold.
        json.get_ref<Json::object_t&>().reserve(map.size());
        for (const Entry& entry : map) json[entry.key] = std::visit(*this, entry.node.value);
        return json;
    }

    Json operator()(const auto& scalar) const { return scalar; }
};

/// Walks the JSON beside the tree that it was made from.
const Node* FindOrigin(const Json* wanted, const Json& json, const Node& node) {
    if (&json == wanted) return &node;
    if (!json.is_structured()) return nullptr;
    std::size_t index = 0;
    for (const Json& child : json) {
        // Child n of the JSON must come from item n of the tree. Two entries with the same key
        // would make one member and shift the origin of those after it.
        const Node& origin = json.is_array() ? (*node.As<Node::List>())[index] : (*node.As<Node::Map>())[index].node;
        if (const Node* found = FindOrigin(wanted, child, origin)) return found;
        ++index;
    }
    return nullptr;
}

}  // namespace

struct Source::Data {
    std::string name;
    Node root;
    Json json;
};

Source::Source(std::string name, Node root) {
    // Made before the root is moved into the shared data below.
    Json json = std::visit(JsonMaker(), root.value);
    _data = std::make_shared<Data>(std::move(name), std::move(root), std::move(json));
}

const std::string& Source::name() const {
    return _data->name;
}

const Json& Source::json() const {
    return _data->json;
}

Location Source::Locate(const Json* node) const {
    // A null pointer matches no node, so it gives the place of the root.
    const Node* origin = FindOrigin(node, _data->json, _data->root);
    return origin ? origin->where : _data->root.where;
}

const Json* FindText(const Json& node, std::string_view text) {
    if (node.is_string()) return node.get_ref<const std::string&>() == text ? &node : nullptr;
    if (!node.is_structured()) return nullptr;
    // Iterating over an object gives its values, so a key that equals the text does not count.
    for (const Json& child : node) {
        if (const Json* found = FindText(child, text)) return found;
    }
    return nullptr;
}

}  // namespace glitzway::content
