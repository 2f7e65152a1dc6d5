#pragma once

#include <iosfwd>
#include <string_view>

namespace glitzway::drive {

class Driver;

/// Carries out a script: one command a line, where `#` outside double quotes starts a comment. Each line is done
/// before the next is read, so another program can feed it through a pipe. Throws "<name>:<line>: <what went wrong>".
void RunScript(Driver& driver, std::istream& script, std::string_view name);

}  // namespace glitzway::drive
