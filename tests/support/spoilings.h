#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace glitzway::tests {

/// One way to spoil a text, as a reader of the text might meet it: cut short, with bytes flipped, emptied, with the
/// JSON's kinds swapped, with huge or negative numbers, with empty texts, or as something other than an object.
struct Spoiling {
    std::string_view name;
    std::function<std::string(const std::string&)> spoil;
};

/// Every way, in that order. Those that rewrite JSON leave a text that is not JSON as it was.
std::span<const Spoiling> Spoilings();

/// Every number of a JSON text set to one, given as JSON ("-1e308").
std::string WithEveryNumberAs(const std::string& text, std::string_view number);

}  // namespace glitzway::tests
