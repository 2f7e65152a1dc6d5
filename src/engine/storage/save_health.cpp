/*
 * Turns file system errors into the few faults that a player can be told about, and those faults
 * into sentences.
 */
#include "engine/storage/save_health.h"

#include <cerrno>

#include <fmt/format.h>

#include "engine/resources/project_settings.h"

namespace glitzway::engine {

// There is no `default`, so a compiler can warn when a new fault lacks its sentence. The last
// return serves values outside the enum.
std::string SaveFaultText(SaveFault fault) {
    switch (fault) {
        case SaveFault::None: return {};
        case SaveFault::DiskFull: return "Your progress can't be saved: the disk is full.";
        case SaveFault::ReadOnly: return "Your progress can't be saved: its folder can't be written to.";
        case SaveFault::Failed: return "Your progress can't be saved: the disk reported an error.";
        case SaveFault::InUse: return fmt::format("{} is already running with this save.", Project().productName);
        case SaveFault::Moved: return "Your progress can't be saved: its file has been moved or replaced.";
        case SaveFault::InTheWay: return "Your saved game can't be opened where it belongs.";
    }
    return {};
}

SaveFault SaveFaultOf(const std::error_code& error) {
    // The `errno` constants below have their meaning only in these two categories; the same number
    // in another could stand for anything.
    if (error.category() != std::generic_category() && error.category() != std::system_category()) {
        return SaveFault::Failed;
    }
    switch (error.value()) {
        case ENOSPC:
        case EDQUOT:
        case EFBIG: return SaveFault::DiskFull;
        case EROFS:
        case EACCES:
        case EPERM:
        // A folder where the file should be.
        case EISDIR: return SaveFault::ReadOnly;
        // Whatever has no case above, such as `EIO`, is reported as a plain disk error.
        default: return SaveFault::Failed;
    }
}

}  // namespace glitzway::engine
