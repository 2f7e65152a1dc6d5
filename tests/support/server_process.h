/*
 * Runs the server as a child process whose standard output is a pipe, takes the last word of what
 * it first prints as `url`, and stops it on destruction. The constructor blocks until that
 * greeting arrives, so `url` is set in every object that gets built.
 */
#pragma once

#include <csignal>
#include <stdexcept>
#include <string>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/base/files.h"
#include "engine/base/text.h"

namespace glitzway::tests {

/// The program `glitzway-server`, on a free port.
class ServerProcess {
public:
    struct Uploads {
        bool allowed = false;
    };

    explicit ServerProcess(const std::filesystem::path& dataFolder, Uploads uploads = {false}) {
        int output[2];
        if (pipe(output) != 0) throw std::runtime_error("no pipe");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
        const std::string program = engine::ExecutableFolder() / "glitzway-server";
        // Without uploads the sixth entry is null and already ends the list.
        const char* arguments[] = {program.c_str(), "--port",           "0",
                                   "--data-dir",    dataFolder.c_str(), uploads.allowed ? "--allow-uploads" : nullptr,
                                   nullptr};
        const int failure =
            posix_spawn(&_id, program.c_str(), &actions, nullptr, const_cast<char**>(arguments), environ);
        posix_spawn_file_actions_destroy(&actions);
        // This copy of the write end must go before the read, else a child that died without a
        // word would leave the read waiting.
        close(output[1]);

        char greeting[128] = {};
        const bool greeted = read(output[0], greeting, sizeof greeting - 1) > 0;
        close(output[0]);
        if (failure != 0 || !greeted) throw std::runtime_error("cannot start " + program);
        url = engine::Split(engine::Trim(greeting), " ").back();
    }

    ~ServerProcess() {
        kill(_id, SIGTERM);
        waitpid(_id, nullptr, 0);
    }

    std::string url;

private:
    pid_t _id = 0;
};

}  // namespace glitzway::tests
