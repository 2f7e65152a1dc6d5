/*
 * Turns a mistake into one line of text and collects such lines. Searching and adding happen under
 * one lock, so two threads that report the same text at once still leave one line.
 */
#include "content/source/problems.h"

#include <algorithm>

#include <fmt/format.h>

namespace glitzway::content {
namespace {

std::string OneLine(std::string text) {
    std::ranges::replace(text, '\n', ' ');
    return text;
}

}  // namespace

SourceError::SourceError(const Location& where, std::string_view message)
    : std::runtime_error(OneLine(fmt::format("{}:{}: {}", where.file, where.line, message))) {}

void Problems::Report(const SourceError& error) {
    const std::scoped_lock lock(_mutex);
    if (std::ranges::find(_lines, error.what()) == _lines.end()) _lines.emplace_back(error.what());
}

}  // namespace glitzway::content
