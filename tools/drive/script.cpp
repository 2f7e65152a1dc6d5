/*
 * Reads a script line by line, strips comments and blanks, and hands each remaining command to
 * RunCommand; the first failure ends the script.
 */
#include "drive/script.h"

#include <algorithm>
#include <istream>
#include <ostream>
#include <stdexcept>

#include <fmt/format.h>

#include "drive/commands.h"
#include "drive/driver.h"
#include "engine/base/text.h"

namespace glitzway::drive {
namespace {

// Turns `"No #1" # go` into `"No #1" `. Each double quote flips the state, so after an unclosed
// one a # no longer starts a comment.
std::string_view WithoutComment(std::string_view line) {
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '"') quoted = !quoted;
        if (line[i] == '#' && !quoted) return line.substr(0, i);
    }
    return line;
}

}  // namespace

void RunScript(Driver& driver, std::istream& script, std::string_view name) {
    int number = 1;
    // The number goes up in the loop's header, so lines skipped by continue are counted and errors
    // name the true line.
    for (std::string line; std::getline(script, line); ++number) {
        const std::string_view command = engine::Trim(WithoutComment(line));
        if (command.empty()) continue;
        try {
            RunCommand(driver, Arguments(command));
        } catch (const std::exception& error) {
            throw std::runtime_error(fmt::format("{}:{}: {}: {}", name, number, command, error.what()));
        }
    }
}

}  // namespace glitzway::drive
