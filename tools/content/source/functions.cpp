/*
 * Looks up a function by name in a table, checks how many arguments it got and calls it with a
 * light view of them. Numbers are converted when a function asks for them, so each one decides
 * which arguments must be numbers, and numeric results are checked before they are returned.
 */
#include "content/source/functions.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <span>

#include <fmt/format.h>

namespace glitzway::content {
namespace {

constexpr std::size_t kMany = 64;
/// Rounding a sine to this makes cos(90) exactly 0, and the result the same with any maths library.
constexpr double kSinePrecision = 1e12;

// Owns nothing: the nodes and the location belong to the caller and must outlive it.
struct Arguments {
    std::span<const Node> nodes;
    const Location& where;

    double operator[](std::size_t index) const { return NumberOf(nodes[index], where); }
    Arguments Rest() const { return {nodes.subspan(1), where}; }

    Node::Value Result(double number) const {
        // Catches such cases as the square root of -1, or a power too large for a double.
        if (!std::isfinite(number)) throw SourceError(where, "the result is not a number");
        return NumberValue(number);
    }
};

double Sine(double degrees) {
    return std::round(std::sin(degrees * std::numbers::pi / 180) * kSinePrecision) / kSinePrecision;
}

// Compares the first argument with the least of the rest, ending at the last one. There must be at
// least one.
double Least(Arguments a) {
    return a.nodes.size() == 1 ? a[0] : std::min(a[0], Least(a.Rest()));
}

double Greatest(Arguments a) {
    return a.nodes.size() == 1 ? a[0] : std::max(a[0], Greatest(a.Rest()));
}

double Noise(Arguments a) {
    std::uint64_t hash = 0;
    for (const Node& node : a.nodes) {
        // Works on the printed text, so equal texts give equal noise. The comma closes each
        // argument, which keeps (1, 23) apart from (12, 3).
        for (const unsigned char c : TextOf(node, a.where) + ',') {
            hash += 0x9E3779B97F4A7C15 + c;
            hash = (hash ^ (hash >> 30)) * 0xBF58476D1CE4E5B9;
            hash = (hash ^ (hash >> 27)) * 0x94D049BB133111EB;
            hash ^= hash >> 31;
        }
    }
    // Keeps the top 24 bits and divides by 2 to the 24th, so the result may be 0 but stays below
    // 1. `Pick` relies on this to remain inside its list.
    return std::ldexp(static_cast<double>(hash >> 40), -24);
}

Node::Value Pick(Arguments a) {
    const Node::List& list = ListOf(a.nodes[0], a.where);
    if (list.empty()) throw SourceError(a.where, "nothing to pick from");
    // With five items, a noise of 0.5 gives 2.5 and so the item at index 2.
    return list[static_cast<std::size_t>(Noise(a.Rest()) * static_cast<double>(list.size()))].value;
}

Node::Value Pad(Arguments a) {
    // `pad(7, 3)` is "007". A longer text is not cut, and the width is held within 1..20.
    return fmt::format("{:0>{}}", TextOf(a.nodes[0], a.where), static_cast<int>(std::clamp(a[1], 1., 20.)));
}

struct Function {
    std::string_view name;
    std::size_t fewest;
    std::size_t most;
    Node::Value (*call)(Arguments);
};

// `clamp` is built from max and min, so crossed limits still have a defined result, the upper one:
// `clamp(5, 8, 2)` is 2.
constexpr Function kFunctions[] = {
    {"sin", 1, 1, [](Arguments a) { return a.Result(Sine(a[0])); }},
    {"cos", 1, 1, [](Arguments a) { return a.Result(Sine(a[0] + 90)); }},
    {"sqrt", 1, 1, [](Arguments a) { return a.Result(std::sqrt(a[0])); }},
    {"pow", 2, 2, [](Arguments a) { return a.Result(std::pow(a[0], a[1])); }},
    {"floor", 1, 1, [](Arguments a) { return a.Result(std::floor(a[0])); }},
    {"ceil", 1, 1, [](Arguments a) { return a.Result(std::ceil(a[0])); }},
    {"round", 1, 1, [](Arguments a) { return a.Result(std::round(a[0])); }},
    {"abs", 1, 1, [](Arguments a) { return a.Result(std::abs(a[0])); }},
    {"min", 2, kMany, [](Arguments a) { return a.Result(Least(a)); }},
    {"max", 2, kMany, [](Arguments a) { return a.Result(Greatest(a)); }},
    {"clamp", 3, 3, [](Arguments a) { return a.Result(std::min(std::max(a[0], a[1]), a[2])); }},
    {"lerp", 3, 3, [](Arguments a) { return a.Result(std::lerp(a[0], a[1], a[2])); }},
    {"noise", 1, kMany, [](Arguments a) { return a.Result(Noise(a)); }},
    {"pick", 2, kMany, Pick},
    {"len", 1, 1, [](Arguments a) { return a.Result(static_cast<double>(ListOf(a.nodes[0], a.where).size())); }},
    {"text", 1, 1, [](Arguments a) { return Node::Value(TextOf(a.nodes[0], a.where)); }},
    {"pad", 2, 2, Pad},
};

}  // namespace

Node::Value CallFunction(std::string_view name, const Node::List& arguments, const Location& where) {
    const auto function = std::ranges::find(kFunctions, name, &Function::name);
    if (function == std::end(kFunctions)) throw SourceError(where, fmt::format("unknown function '{}'", name));
    // Must come before the call, because the functions index their arguments without checking.
    // Both limits are inclusive.
    if (arguments.size() < function->fewest || arguments.size() > function->most) {
        throw SourceError(where, fmt::format("wrong number of arguments for '{}'", name));
    }
    return function->call({arguments, where});
}

}  // namespace glitzway::content
