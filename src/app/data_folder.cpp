#include "app/data_folder.h"

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <system_error>

#include <fmt/format.h>
#include <unistd.h>

#include "engine/base/application.h"
#include "engine/base/log.h"
#include "engine/base/statics.h"
#include "engine/storage/save_lock.h"

namespace glitzway::app {

namespace fs = std::filesystem;

constexpr std::string_view kLockFile = "glitzway.lock";
constexpr std::string_view kLogFile = "glitzway.log";

fs::path DefaultDataFolder() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && fs::path(dataHome).is_absolute()) return fs::path(dataHome) / "glitzway";
    const char* home = std::getenv("HOME");
    if (home && *home) return fs::path(home) / ".local/share/glitzway";
    throw std::runtime_error("no data folder: HOME is not set, so name one with --data-dir");
}

void OpenDataFolder() {
    const fs::path& folder = engine::Application::dataFolder();
    std::error_code error;
    fs::create_directories(folder, error);
    bool ours = false;
    if (!error) {
        try {
            ours = engine::Static<engine::SaveLock>().Take(folder / kLockFile);
        } catch (const std::system_error& failure) {
            error = failure.code();
        }
    }
    std::shared_ptr<std::ofstream> file;
    if (ours) file = std::make_shared<std::ofstream>(folder / kLogFile);
    if (!error && ((file && !*file) || access(folder.c_str(), W_OK) != 0)) error.assign(errno, std::generic_category());
    if (error) throw std::system_error(error, fmt::format("cannot write to the data folder {}", folder.string()));

    engine::Logger::Handler toStderr = engine::Console().SetHandler({});
    if (!engine::Application::isDebugBuild()) toStderr = {};
    if (!file) {
        engine::Console().SetHandler(toStderr);
        return;
    }
    engine::Console().SetHandler([file, toStderr](engine::LogLevel level, std::string_view line) {
        *file << '[' << engine::LevelName(level) << "] " << line << std::endl;
        if (toStderr) toStderr(level, line);
    });
}

}  // namespace glitzway::app
