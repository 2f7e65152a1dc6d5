/*
 * Runs a body for each round of a repeat, after choosing between a bare count, a list and a
 * counted map by the node's shape. Each round gets a new scope on the stack that points to the
 * outer one, so names do not leak from one round to the next, and the body must not keep the scope
 * it is given.
 */
#include "content/source/repetition.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

namespace glitzway::content {
namespace {

constexpr int kMaxRounds = 10000;

using Body = std::function<void(const Scope&)>;

void AllowOnly(const Node& repeat, std::initializer_list<std::string_view> keys) {
    for (const Entry& entry : MapOf(repeat, repeat.where)) {
        if (std::ranges::find(keys, entry.key) != keys.end()) continue;
        throw SourceError(entry.node.where, fmt::format("this repeat has no use for '{}'", entry.key));
    }
}

std::string NameOr(const Node& repeat, std::string_view key, std::string fallback) {
    const Node* name = repeat.Find(key);
    return name ? TextOf(*name, name->where) : fallback;
}

double NumberOr(const Node& repeat, std::string_view key, double fallback) {
    const Node* number = repeat.Find(key);
    return number ? NumberOf(*number, repeat.where) : fallback;
}

void Count(const Node& repeat, double count, const Scope& scope, const Body& body) {
    // NaN passes the first two tests and is caught by the last, since it never equals itself.
    if (count < 0 || count > kMaxRounds || count != std::floor(count)) {
        throw SourceError(repeat.where, fmt::format("a repeat needs 'each', or a whole count up to {}", kMaxRounds));
    }
    const std::string name = NameOr(repeat, "as", "i");
    const double from = NumberOr(repeat, "from", 0);
    const double step = NumberOr(repeat, "step", 1);
    for (int index = 0; index < count; ++index) {
        Scope round(&scope);
        // Multiplying, rather than adding the step each time, keeps errors from piling up: with a
        // step of 0.1, round 10 is exactly 1.
        round.Set(name, {NumberValue(from + index * step), repeat.where});
        body(round);
    }
}

void Each(const Node& repeat, const Node::List& items, const Scope& scope, const Body& body) {
    std::int64_t index = 0;
    for (const Node& item : items) {
        Scope round(&scope);
        round.Set(NameOr(repeat, "index", "i"), {index++, repeat.where});
        round.Set(NameOr(repeat, "as", "item"), item);
        if (const auto* fields = item.As<Node::Map>()) {
            // Set last, so a field hides the item or the index when it has the same name.
            for (const Entry& field : *fields) round.Set(field.key, field.node);
        }
        body(round);
    }
}

}  // namespace

void ForEachRound(const Node& repeat, const Scope& scope, const Body& body) {
    if (!repeat.As<Node::Map>()) {
        Count(repeat, NumberOf(repeat, repeat.where), scope, body);
    } else if (const Node* items = repeat.Find("each")) {
        AllowOnly(repeat, {"each", "as", "index"});
        Each(repeat, ListOf(*items, repeat.where), scope, body);
    } else {
        AllowOnly(repeat, {"count", "as", "from", "step"});
        // Without a count, -1 fails the range check in Count, which reports that 'each' or a count
        // is needed.
        Count(repeat, NumberOr(repeat, "count", -1), scope, body);
    }
}

}  // namespace glitzway::content
