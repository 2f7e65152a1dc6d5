/*
 * Turns the written tree of a file into plain data by walking it recursively. Each map entry
 * passes through its repeats, then its parameters and condition, and every surviving round hands a
 * finished value to a sink, which the enclosing list or map uses to add it. Names live in scopes
 * chained to the one outside, while a file starts afresh from the globals. Files that extend
 * others come back through the same entry point, and a stack of open files stops them from going
 * in circles.
 */
#include "content/source/expander.h"

#include <algorithm>

#include <fmt/format.h>

#include "content/source/expression.h"
#include "content/source/repetition.h"
#include "content/source/source_tree.h"

namespace glitzway::content {
namespace {

constexpr std::string_view kDirectives[] = {"extends", "with", "params", "repeat", "when", "emit", "splice"};

// A quoted key is always a field, so data can have a field called "when" by quoting it.
bool IsDirective(const Entry& entry) {
    return !entry.quotedKey && std::ranges::find(kDirectives, entry.key) != std::end(kDirectives);
}

// The span points into `node`, which must outlive it.
std::span<const Node> OneOrMany(const Node& node) {
    const auto* list = node.As<Node::List>();
    return list ? std::span<const Node>(*list) : std::span(&node, 1);
}

// Fields written out, repeated and spliced all pass through here, so a clash between them is an
// error and not a silent override.
void AddField(Node& map, Entry entry) {
    if (map.Find(entry.key)) throw SourceError(entry.node.where, fmt::format("duplicate key '{}'", entry.key));
    map.As<Node::Map>()->push_back(std::move(entry));
}

void RejectLeftOver(const Node::Map& arguments) {
    if (arguments.empty()) return;
    throw SourceError(arguments[0].node.where, fmt::format("unknown parameter '{}'", arguments[0].key));
}

}  // namespace

Expander::Expander(SourceTree& tree, std::filesystem::path bases, const Scope& globals)
    : _tree(tree), _bases(std::move(bases)), _globals(globals) {}

Node Expander::ExpandFile(const std::filesystem::path& file, Node::Map arguments) {
    const Node& root = _tree.Written(file);
    for (const std::string_view key : {"repeat", "when", "splice"}) {
        if (const Node* misplaced = root.Directive(key)) {
            throw SourceError(misplaced->where, fmt::format("'{}' belongs on an entry, not on a whole file", key));
        }
    }
    // Stays on the stack while the file is expanded, so that `ExpandBase` can see a cycle.
    _openFiles.push_back(file);
    // The file sees the globals and its own parameters, not the names of the file that extends it.
    // Values from there have to come as arguments.
    Scope scope(&_globals);
    if (const Node* params = root.Directive("params")) Declare(*params, scope, arguments);
    const Node* emitted = root.Directive("emit");
    // `Declare` has removed the arguments it used. Without a base to take the rest, they are
    // errors.
    if (!root.Directive("extends")) RejectLeftOver(arguments);
    // A root map goes straight to `ExpandMap`, because `Expand` would declare its parameters a
    // second time, without the arguments, and bring the defaults back.
    Node result = root.As<Node::Map>() && !emitted ? ExpandMap(root, scope, std::move(arguments))
                                                   : Expand(emitted ? *emitted : root, scope);
    _openFiles.pop_back();
    return result;
}

// Used arguments are erased, so what is left in `arguments` is what was not declared. Defaults are
// expanded in the scope built so far: with `a: 2` and `b: $(a * 2)`, an argument of 5 for `a`
// makes `b` 10.
void Expander::Declare(const Node& params, Scope& scope, Node::Map& arguments) {
    for (const Entry& param : MapOf(params, params.where)) {
        const auto given = std::ranges::find(arguments, param.key, &Entry::key);
        if (given == arguments.end()) {
            scope.Set(param.key, Expand(param.node, scope));
        } else {
            scope.Set(param.key, std::move(given->node));
            arguments.erase(given);
        }
    }
}

Node Expander::Expand(const Node& node, const Scope& scope) {
    if (const auto* text = node.As<std::string>()) return Substitute(*text, scope, node.where);
    if (node.As<Node::List>()) return ExpandList(node, scope);
    if (!node.As<Node::Map>()) return node;
    if (const Node* repeat = node.Directive("repeat")) {
        throw SourceError(repeat->where, "'repeat' belongs on an entry of a list or map");
    }
    // Stays an empty node when the map's `when` turns it down.
    Node result{{}, node.where};
    ExpandRound(node, scope, [&](Node value, const Scope&, bool) { result = std::move(value); });
    return result;
}

Node Expander::ExpandList(const Node& list, const Scope& scope) {
    Node::List items;
    for (const Node& item : *list.As<Node::List>()) {
        // The sink is called once for each round that survives, so an entry may add no item, one
        // or many.
        ExpandEntry(item, scope, [&](Node value, const Scope&, bool splice) {
            if (splice) {
                // A list of 1 and an entry that splices 2 and 3 becomes 1, 2, 3. Without the
                // splice, the inner list would be a single item.
                std::ranges::copy(ListOf(value, item.where), std::back_inserter(items));
            } else {
                items.push_back(std::move(value));
            }
        });
    }
    return {std::move(items), list.where};
}

Node Expander::ExpandMap(const Node& map, const Scope& scope, Node::Map arguments) {
    if (!map.Directive("extends")) {
        if (const Node* with = map.Directive("with")) throw SourceError(with->where, "'with' needs 'extends'");
        return ExpandFields(map, scope);
    }
    Node result = ExpandBases(map, scope, std::move(arguments));
    Node own = ExpandFields(map, scope);
    // The merge is skipped when the base gave something other than a map and there is nothing of
    // its own to add, so that a base which emits a list or a text comes through unchanged.
    if (IsTrue(own) || result.As<Node::Map>()) Merge(result, std::move(own));
    return result;
}

Node Expander::ExpandFields(const Node& map, const Scope& scope) {
    Node result{Node::Map(), map.where};
    for (const Entry& entry : *map.As<Node::Map>()) {
        if (IsDirective(entry)) continue;
        const Location& where = entry.node.where;
        ExpandEntry(entry.node, scope, [&](Node value, const Scope& round, bool splice) {
            if (splice) {
                for (const Entry& inner : MapOf(value, where)) AddField(result, inner);
            } else {
                // The key is filled in with the names of its own round. A repeated entry needs a
                // key that changes with the round, or `AddField` throws at the second one.
                AddField(result,
                         {TextOf(Substitute(entry.key, round, where), where), std::move(value), entry.quotedKey});
            }
        });
    }
    return result;
}

Node Expander::ExpandBases(const Node& map, const Scope& scope, Node::Map arguments) {
    if (const Node* with = map.Directive("with")) {
        const Node given = Expand(*with, scope);
        for (const Entry& argument : MapOf(given, with->where)) {
            const bool overridden = std::ranges::find(arguments, argument.key, &Entry::key) != arguments.end();
            // Arguments passed in from outside win over those in `with`. If `with` has `size: 1`
            // and `tint: red` and `size: 3` was passed in, the base gets size 3 and tint red.
            if (!overridden) arguments.push_back(argument);
        }
    }
    const Node names = Expand(*map.Directive("extends"), scope);
    Node result;
    // The arguments are for the first base; the others are mixed in as they are.
    for (const Node& name : OneOrMany(names)) Merge(result, ExpandBase(name, std::exchange(arguments, {})));
    return result;
}

Node Expander::ExpandBase(const Node& name, Node::Map arguments) {
    const std::string base = TextOf(name, name.where);
    const std::filesystem::path file = _bases / (base + ".yaml");
    if (!std::filesystem::is_regular_file(file)) {
        throw SourceError(name.where,
                          fmt::format("there is no '{}' in {} to extend", base, _bases.filename().string()));
    }
    // Paths are compared as they are written, not by the file they lead to.
    if (std::ranges::find(_openFiles, file) != _openFiles.end()) {
        throw SourceError(name.where, fmt::format("'{}' extends itself", base));
    }
    return ExpandFile(file, std::move(arguments));
}

void Expander::ExpandEntry(const Node& entry, const Scope& scope, const Sink& sink) {
    // Texts, numbers and lists carry no directives of their own, so they make exactly one round.
    if (!entry.As<Node::Map>()) return sink(Expand(entry, scope), scope, false);
    const Node* repeat = entry.Directive("repeat");
    ExpandRounds(entry, repeat ? OneOrMany(*repeat) : std::span<const Node>(), scope, sink);
}

void Expander::ExpandRounds(const Node& entry, std::span<const Node> repeats, const Scope& scope, const Sink& sink) {
    if (repeats.empty()) return ExpandRound(entry, scope, sink);
    // The first repeat is the outermost loop. Each later one is expanded inside its round and may
    // use its names; two repeats of 2 and 3 rounds call `ExpandRound` 6 times.
    ForEachRound(Expand(repeats.front(), scope), scope,
                 [&](const Scope& round) { ExpandRounds(entry, repeats.subspan(1), round, sink); });
}

void Expander::ExpandRound(const Node& entry, const Scope& outer, const Sink& sink) {
    Scope scope(&outer);
    Node::Map noArguments;
    // Parameters on an entry are local names, with no arguments to replace them. They come before
    // `when` so that the condition can use them.
    if (const Node* params = entry.Directive("params")) Declare(*params, scope, noArguments);
    // Returning without calling the sink is what drops the entry. Its contents are not expanded,
    // so a fault in them goes unnoticed.
    if (const Node* when = entry.Directive("when"); when && !IsTrue(Expand(*when, scope))) return;

    const Node* spliced = entry.Directive("splice");
    // `splice` wins if both are written.
    const Node* replacement = spliced ? spliced : entry.Directive("emit");
    if (!replacement) return sink(ExpandMap(entry, scope, {}), scope, false);
    if (!std::ranges::all_of(*entry.As<Node::Map>(), IsDirective)) {
        throw SourceError(replacement->where, "an entry with 'emit' or 'splice' has no fields of its own");
    }
    // The scope is passed on because the key is filled in by the sink. It ends with this call, so
    // a sink must not keep it.
    sink(Expand(*replacement, scope), scope, spliced != nullptr);
}

}  // namespace glitzway::content
