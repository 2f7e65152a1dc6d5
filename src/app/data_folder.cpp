#include "app/data_folder.h"

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <optional>
#include <system_error>

#include <fmt/format.h>
#include <unistd.h>

#include "data/database/schema.h"
#include "engine/base/application.h"
#include "engine/base/log.h"
#include "engine/base/statics.h"
#include "engine/storage/save_health.h"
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

/// What lies at `path`, in words, for a path where the save's folder or file belongs.
std::string WhatIsAt(const fs::path& path) {
    const auto kind = [](fs::file_type type) -> std::string {
        switch (type) {
            case fs::file_type::regular: return "a file";
            case fs::file_type::directory: return "a folder";
            case fs::file_type::fifo: return "a FIFO";
            case fs::file_type::socket: return "a socket";
            case fs::file_type::block:
            case fs::file_type::character: return "a device";
            default: return "something unknown";
        }
    };
    std::error_code error;
    if (!fs::is_symlink(fs::symlink_status(path, error))) return kind(fs::symlink_status(path, error).type());
    const std::string target = fs::read_symlink(path, error).string();
    const fs::file_status there = fs::status(path, error);
    if (there.type() == fs::file_type::not_found) return fmt::format("a link to {}, which leads nowhere", target);
    if (error) return fmt::format("a link to {}, which cannot be followed: {}", target, error.message());
    return fmt::format("a link to {}, which is {}", target, kind(there.type()));
}

std::optional<engine::SaveRefusal> InTheWay(std::string reason) {
    return engine::SaveRefusal{.fault = engine::SaveFault::InTheWay, .reason = std::move(reason)};
}

/// Takes the data folder, then the folder of its database, which a link may make another data folder's, then the
/// database, which a link or a second name may make another's: each is held on what it is, not on its name. The
/// database's folder is made here, so that it is held from the first start on; a disk too full to make it leaves the
/// database to find so. `ours` is false when another game holds any of them. Answers what stands in the way of the
/// save, without changing it.
std::optional<engine::SaveRefusal> TakeSave(const fs::path& folder, bool& ours) {
    engine::SaveLock& lock = engine::Static<engine::SaveLock>();
    ours = false;
    if (!lock.Take(folder)) return std::nullopt;
    const fs::path database = folder / fs::path(data::schema::kDatabaseFile).parent_path();
    std::error_code unknown;
    fs::create_directory(database, unknown);
    if (fs::symlink_status(database, unknown).type() == fs::file_type::not_found) {
        ours = true;
        return std::nullopt;
    }
    if (!fs::is_directory(database, unknown)) {
        return InTheWay(fmt::format("Where its folder {} belongs there is {}.", database.string(), WhatIsAt(database)));
    }
    if (!lock.Take(database)) return std::nullopt;

    const fs::path file = folder / data::schema::kDatabaseFile;
    const fs::file_status status = fs::status(file, unknown);
    if (fs::is_symlink(fs::symlink_status(file, unknown)) && !fs::exists(status)) {
        // Its disk may not be mounted: a fresh save in its place would lose the link and leave the player two.
        return InTheWay(fmt::format("{} is {}.", file.string(), WhatIsAt(file)));
    }
    if (fs::is_regular_file(status)) {
        // SQLite finds the journal of an unfinished save beside the name it was opened by: opened by another name,
        // the save would be taken as it was left, half-written.
        if (const std::uintmax_t names = fs::hard_link_count(file, unknown); names > 1) {
            return InTheWay(fmt::format("{} has {} names (hard links), and a save is kept whole under one name only.",
                                        file.string(), names));
        }
        if (!lock.TakeFile(file)) return std::nullopt;
    }
    ours = true;
    return std::nullopt;
}

engine::SaveRefusal CannotWrite(const fs::path& folder, const std::error_code& error) {
    return {.fault = engine::SaveFaultOf(error) == engine::SaveFault::DiskFull ? engine::SaveFault::DiskFull
                                                                               : engine::SaveFault::ReadOnly,
            .reason = fmt::format("The data folder {} cannot be written to: {}.", folder.string(), error.message())};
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
    std::optional<engine::SaveRefusal> refusal;
    bool ours = false;
    std::error_code error;
    fs::create_directories(folder, error);
    if (!error) {
        try {
            refusal = TakeSave(folder, ours);
        } catch (const std::system_error& failure) {
            error = failure.code();
        }
    }
    if (!error && !refusal && access(folder.c_str(), W_OK) != 0) error.assign(errno, std::generic_category());
    if (error) refusal = CannotWrite(folder, error);
    if (refusal) {
        // The start is refused on its first screen, with the reason, and nothing is written meanwhile.
        engine::Static<engine::SaveLock>().Forgo();
        engine::Static<engine::SaveHealth>().Refuse(std::move(*refusal));
        ours = false;
    }

    engine::Logger::Handler toStderr = engine::Console().SetHandler({});
    if (!engine::Application::isDebugBuild()) toStderr = {};
    if (!ours) {
        engine::Console().SetHandler(toStderr);
        if (const auto& refused = engine::Static<engine::SaveHealth>().refusal()) {
            engine::LogError("The saves cannot be opened: {}", refused->reason);
        }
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
