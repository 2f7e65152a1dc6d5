#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "content/source/problems.h"

namespace glitzway::content {

struct Entry;

/// A piece of a source, as written or as worked out, with the place that it came from.
struct Node {
    using List = std::vector<Node>;
    using Map = std::vector<Entry>;
    using Value = std::variant<std::monostate, bool, std::int64_t, double, std::string, List, Map>;

    Value value;
    Location where;

    /// Null when the node holds something else.
    template <class T>
    const T* As() const {
        return std::get_if<T>(&value);
    }
    template <class T>
    T* As() {
        return std::get_if<T>(&value);
    }
    bool isNull() const { return value.index() == 0; }

    /// The value under a key; null without one, and for anything but a map.
    const Node* Find(std::string_view key) const;
    Node* Find(std::string_view key);
    /// The same, but passes over a key that was quoted, which is how a source says that it is an ordinary field.
    const Node* Directive(std::string_view key) const;
};

struct Entry {
    std::string key;
    Node node;
    bool quotedKey = false;
};

/// A whole number becomes an integer, so that the result of arithmetic can fill an integer field.
Node::Value NumberValue(double number);

/// These throw `SourceError` at `where` when the node is of another kind.
double NumberOf(const Node& node, const Location& where);
std::string TextOf(const Node& node, const Location& where);
const Node::List& ListOf(const Node& node, const Location& where);
const Node::Map& MapOf(const Node& node, const Location& where);

/// False for nothing, false, zero, and an empty text, list or map.
bool IsTrue(const Node& node);
/// Compares values, not places.
bool AreEqual(const Node& a, const Node& b);

/// Lays `over` on `base`. Maps merge by key, where nothing (`~`) removes an entry and "key+" adds to a list.
/// Anything else is replaced.
void Merge(Node& base, Node over);

}  // namespace glitzway::content
