#pragma once

#include <filesystem>
#include <mutex>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace glitzway::content {

/// Where something was written. Lines count from 1.
struct Location {
    std::string file;
    int line = 1;
};

/// A mistake in the content. Its text is one line, "file:line: message".
class SourceError : public std::runtime_error {
public:
    SourceError(const Location& where, std::string_view message);
};

/// The mistakes found so far, each once however many sources inherit it. Any thread may report.
class Problems {
public:
    void Report(const SourceError& error);
    void Report(const Location& where, std::string_view message) { Report(SourceError(where, message)); }

    bool empty() const { return _lines.empty(); }
    const std::vector<std::string>& lines() const { return _lines; }

private:
    std::mutex _mutex;
    std::vector<std::string> _lines;
};

}  // namespace glitzway::content
