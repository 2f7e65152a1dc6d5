#pragma once

#include <string>

#include "engine/base/log.h"
#include "util/logging/string_logging_extensions.h"
#include "util/text/string_extensions.h"

/// The model sync's lines in the console.
namespace glitzway::server::SyncLog {

inline std::string Tag() {
    using namespace util::StringLoggingExtensions;
    return Bold(Colored("ModelSync", util::Colors::teal));
}

/// As much of an answer or a row as a line shows.
inline std::string Excerpt(std::string_view text, int length = 200) {
    return util::StringExtensions::FirstCharacters(text, length);
}

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... arguments) {
    engine::Console().Log(Tag(), fmt::format(format, std::forward<Args>(arguments)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... arguments) {
    engine::Console().LogWarning(Tag(), fmt::format(format, std::forward<Args>(arguments)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... arguments) {
    engine::Console().LogError(Tag(), fmt::format(format, std::forward<Args>(arguments)...));
}

}  // namespace glitzway::server::SyncLog
