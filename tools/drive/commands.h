#pragma once

#include <span>
#include <string_view>

#include "drive/arguments.h"

namespace glitzway::drive {

class Driver;

/// One command of a script. It fails by throwing.
struct Command {
    std::string_view name;
    std::string_view parameters;
    std::string_view help;
    void (*run)(Driver& driver, Arguments& arguments);
};

std::span<const Command> Commands();
/// Runs the command that the arguments name, with the rest of them.
void RunCommand(Driver& driver, Arguments arguments);

}  // namespace glitzway::drive
