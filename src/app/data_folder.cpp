#include "app/data_folder.h"

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <system_error>

#include <fmt/format.h>
#include <unistd.h>

#include "data/database/schema.h"
#include "engine/base/application.h"
#include "engine/base/log.h"
#include "engine/base/statics.h"
#include "engine/storage/save_lock.h"

namespace glitzway::app {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kLogFile = "glitzway.log";

/// This start's log: the lines logged before it opens wait in memory, so that the last start's log stays as it was
/// until this one is sure to run.
class StartLog {
public:
    explicit StartLog(engine::Logger::Handler toStderr) : _toStderr(std::move(toStderr)) {}

    void Write(engine::LogLevel level, std::string_view line) {
        const std::string text = fmt::format("[{}] {}\n", engine::LevelName(level), line);
        if (_file.is_open()) {
            _file << text << std::flush;
        } else {
            _waiting += text;
        }
        if (_toStderr) _toStderr(level, line);
    }

    /// Replaces the last start's log. False when it cannot be written.
    bool Open(const fs::path& file) {
        _file.open(file, std::ios::trunc);
        _file << _waiting << std::flush;
        _waiting.clear();
        return static_cast<bool>(_file);
    }

private:
    engine::Logger::Handler _toStderr;
    std::ofstream _file;
    std::string _waiting;
};

/// The log that `OpenLog` opens: none in a folder that another game holds.
struct Log {
    std::shared_ptr<StartLog> start;
};

[[noreturn]] void FailToWrite(std::error_code error) {
    throw std::system_error(
        error, fmt::format("cannot write to the data folder {}", engine::Application::dataFolder().string()));
}

/// Takes the data folder, then the folder of its database, which a link may make another data folder's: made here,
/// so that it is held from the first start on. A disk too full to make it leaves the database to find so.
bool TakeSave(const fs::path& folder) {
    engine::SaveLock& lock = engine::Static<engine::SaveLock>();
    if (!lock.Take(folder)) return false;
    const fs::path database = folder / fs::path(data::schema::kDatabaseFile).parent_path();
    std::error_code unmade;
    fs::create_directory(database, unmade);
    return !fs::is_directory(database) || lock.Take(database);
}

}  // namespace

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
            ours = TakeSave(folder);
        } catch (const std::system_error& failure) {
            error = failure.code();
        }
    }
    if (!error && access(folder.c_str(), W_OK) != 0) error.assign(errno, std::generic_category());
    if (error) FailToWrite(error);

    engine::Logger::Handler toStderr = engine::Console().SetHandler({});
    if (!engine::Application::isDebugBuild()) toStderr = {};
    if (!ours) {
        engine::Console().SetHandler(toStderr);
        return;
    }
    const auto log = std::make_shared<StartLog>(std::move(toStderr));
    engine::Static<Log>().start = log;
    engine::Console().SetHandler([log](engine::LogLevel level, std::string_view line) { log->Write(level, line); });
}

void OpenLog() {
    const std::shared_ptr<StartLog> log = engine::Static<Log>().start;
    if (log && !log->Open(engine::Application::dataFolder() / kLogFile)) {
        FailToWrite(std::error_code(errno ? errno : EIO, std::generic_category()));
    }
}

}  // namespace glitzway::app
