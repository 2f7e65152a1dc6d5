/*
 * Turns the command line into options, makes one Driver from them and feeds it the script. The
 * script is opened before the Driver is made, so an unreadable path fails early. Errors travel as
 * exceptions up to main, which prints the message and returns failure.
 */
#include <fstream>
#include <iostream>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "app/options.h"
#include "drive/commands.h"
#include "drive/driver.h"
#include "drive/script.h"
#include "engine/base/temp_folder.h"

namespace glitzway::drive {
namespace {

std::string CommandList() {
    std::string list = "Commands, one a line; # starts a comment:\n";
    for (const Command& command : Commands()) {
        // Name and parameters are joined first, so that the 28 columns pad them as one; a longer
        // pair pushes its help to the right and is not cut.
        list += fmt::format("  {:<28}{}\n", fmt::format("{} {}", command.name, command.parameters), command.help);
    }
    return list;
}

// Runs during the parse, as the callback of --now, hence an error of CLI11's own kind that carries
// the option's name.
engine::DateTime ParseNow(const std::string& text) {
    if (const auto date = engine::DateTime::ParseUtc(text)) return *date;
    throw CLI::ValidationError("--now", fmt::format("'{}' is not a date such as 2030-03-12T12:00", text));
}

void Main(int argc, char** argv) {
    app::Options options;
    std::string scriptName;
    std::filesystem::path soundFile;
    CLI::App commandLine("Plays Glitzway from a script, with no window and a virtual clock.", "glitzway-drive");
    app::AddOptions(commandLine, options);
    commandLine.add_option("--seed", options.engine.seed, "The same seed gives the same game")->type_name("N");
    const auto setNow = [&](const std::string& text) { options.engine.virtualUtcStart = ParseNow(text); };
    commandLine.add_option_function<std::string>("--now", setNow, "When it starts, in UTC")->type_name("DATE");
    commandLine.add_option("--sound", soundFile, "Mixes what the game plays, as for the speakers, into a WAV file")
        ->type_name("FILE");
    commandLine.add_option("script", scriptName, "A file of commands, or - for the standard input")->required();
    commandLine.footer(CommandList());
    if (!app::Parse(commandLine, argc, argv)) return;

    std::ifstream file;
    if (scriptName != "-") {
        file.open(scriptName);
        // On Linux a directory can be opened for reading and fails only when read, which would
        // pass for an empty script.
        if (!file || std::filesystem::is_directory(scriptName)) throw std::runtime_error("cannot read " + scriptName);
    }
    // Declared before the driver and so destroyed after it: the folder outlasts the Driver that
    // works in it.
    std::optional<engine::TempFolder> temporary;
    if (options.engine.dataFolder.empty()) options.engine.dataFolder = temporary.emplace().path();

    Driver driver(options, std::cout, soundFile);
    try {
        RunScript(driver, file.is_open() ? file : std::cin, scriptName);
    } catch (const std::exception&) {
        // A command that a refused start keeps from working fails because of it, and says so.
        driver.ThrowFailedStart();
        throw;
    }
    // Reached when the whole script has succeeded; after an error the driver is just destroyed on
    // the way out.
    driver.Quit();
}

}  // namespace
}  // namespace glitzway::drive

int main(int argc, char** argv) {
    try {
        glitzway::drive::Main(argc, argv);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "glitzway-drive: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
