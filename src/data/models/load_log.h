#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace glitzway::data {

/// The line of the record at an index.
using RecordLine = std::function<std::string(std::size_t)>;

/// With no `line`, both give the count alone.
void LogConfigLoad(std::string_view model, std::size_t count, const RecordLine& line);
void LogSharedStateLoad(std::string_view model, std::size_t count, const RecordLine& line);

}  // namespace glitzway::data
