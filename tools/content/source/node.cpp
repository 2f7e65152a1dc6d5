/*
 * Looks up, converts, compares and merges nodes. Lookups return null when they find nothing, while
 * the conversions throw through Expected, at the place that the caller passes in. Merge and
 * MergeEntry call each other down two trees of maps, moving entries out of the upper one. A map is
 * a vector searched from the front, so its entries keep their order.
 */
#include "content/source/node.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <fmt/format.h>

namespace glitzway::content {
namespace {

/// Beyond this a double no longer holds every whole number.
constexpr double kLargestExact = 9007199254740992.0;

[[noreturn]] void Expected(std::string_view wanted, const Node& found, const Location& where) {
    // In the order of the alternatives of Node::Value, because index() picks the words; integer
    // and double share theirs.
    constexpr std::string_view kKinds[] = {"nothing", "true or false", "a number", "a number",
                                           "text",    "a list",        "a map"};
    throw SourceError(where, fmt::format("expected {}, found {}", wanted, kKinds[found.value.index()]));
}

void Append(Node& list, const Node& more) {
    // Makes sure that the target is a list before the next line dereferences it, and puts a
    // mistake at the addition, not at the list.
    ListOf(list, more.where);
    std::ranges::copy(ListOf(more, more.where), std::back_inserter(*list.As<Node::List>()));
}

void MergeEntry(Node& base, Entry entry) {
    Node::Map& entries = *base.As<Node::Map>();
    if (!entry.quotedKey && entry.key.ends_with('+')) {
        Node* list = base.Find(std::string_view(entry.key).substr(0, entry.key.size() - 1));
        // A "key+" that found no "key" to add to was stored under its full name, so a later "key+"
        // extends that one: [a] and then [b] give [a, b].
        if (!list) list = base.Find(entry.key);
        if (list) return Append(*list, entry.node);
    }
    const auto old = std::ranges::find(entries, entry.key, &Entry::key);
    if (old == entries.end()) {
        entries.push_back(std::move(entry));
    } else if (entry.node.isNull()) {
        entries.erase(old);
    } else {
        Merge(old->node, std::move(entry.node));
    }
}

}  // namespace

const Node* Node::Find(std::string_view key) const {
    const Map* map = As<Map>();
    if (!map) return nullptr;
    const auto entry = std::ranges::find(*map, key, &Entry::key);
    return entry == map->end() ? nullptr : &entry->node;
}

Node* Node::Find(std::string_view key) {
    return const_cast<Node*>(std::as_const(*this).Find(key));
}

const Node* Node::Directive(std::string_view key) const {
    const Map* map = As<Map>();
    if (!map) return nullptr;
    const auto entry = std::ranges::find(*map, key, &Entry::key);
    return entry == map->end() || entry->quotedKey ? nullptr : &entry->node;
}

Node::Value NumberValue(double number) {
    // 3.0 becomes the integer 3 and 2.5 stays a double. The bound also keeps the cast in range;
    // infinity and NaN fail the tests and stay doubles.
    if (number == std::floor(number) && std::abs(number) < kLargestExact) return static_cast<std::int64_t>(number);
    return number;
}

double NumberOf(const Node& node, const Location& where) {
    if (const auto* whole = node.As<std::int64_t>()) return static_cast<double>(*whole);
    if (const auto* real = node.As<double>()) return *real;
    if (const auto* flag = node.As<bool>()) return *flag;
    Expected("a number", node, where);
}

std::string TextOf(const Node& node, const Location& where) {
    if (const auto* text = node.As<std::string>()) return *text;
    if (const auto* whole = node.As<std::int64_t>()) return fmt::to_string(*whole);
    // Ten significant digits drop rounding noise, so the sum of 0.1 and 0.2 reads 0.3.
    if (const auto* real = node.As<double>()) return fmt::format("{:.10g}", *real);
    if (const auto* flag = node.As<bool>()) return fmt::to_string(*flag);
    Expected("text", node, where);
}

const Node::List& ListOf(const Node& node, const Location& where) {
    if (const auto* list = node.As<Node::List>()) return *list;
    Expected("a list", node, where);
}

const Node::Map& MapOf(const Node& node, const Location& where) {
    if (const auto* map = node.As<Node::Map>()) return *map;
    Expected("a map", node, where);
}

bool IsTrue(const Node& node) {
    if (const auto* text = node.As<std::string>()) return !text->empty();
    if (const auto* list = node.As<Node::List>()) return !list->empty();
    if (const auto* map = node.As<Node::Map>()) return !map->empty();
    return !node.isNull() && NumberOf(node, node.where) != 0;
}

bool AreEqual(const Node& a, const Node& b) {
    const auto isNumber = [](const Node& node) { return node.As<std::int64_t>() || node.As<double>(); };
    // Must come before the index test: 1 and 1.0 are equal though they are different alternatives.
    if (isNumber(a) && isNumber(b)) return NumberOf(a, a.where) == NumberOf(b, b.where);
    if (a.value.index() != b.value.index()) return false;
    if (const auto* list = a.As<Node::List>()) return std::ranges::equal(*list, *b.As<Node::List>(), AreEqual);
    if (const auto* map = a.As<Node::Map>()) {
        // Entries are compared in pairs, so maps that hold the same entries in another order are
        // not equal.
        return std::ranges::equal(*map, *b.As<Node::Map>(), [](const Entry& x, const Entry& y) {
            return x.key == y.key && AreEqual(x.node, y.node);
        });
    }
    return a.isNull() || TextOf(a, a.where) == TextOf(b, b.where);
}

void Merge(Node& base, Node over) {
    if (!base.As<Node::Map>() || !over.As<Node::Map>()) {
        base = std::move(over);
        return;
    }
    // The merged map takes the upper one's place, while entries that the upper one does not name
    // keep their own.
    base.where = over.where;
    for (Entry& entry : *over.As<Node::Map>()) MergeEntry(base, std::move(entry));
}

}  // namespace glitzway::content
