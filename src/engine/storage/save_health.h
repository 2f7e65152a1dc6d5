#pragma once

#include <array>
#include <optional>
#include <stdexcept>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/events/event.h"

namespace glitzway::engine {

/// Why the last write of a save did not reach the disk. `InUse`: another running game holds the data folder, and this
/// one may write nothing there. `Moved`: the save's path no longer leads to the file that this game opened, which is
/// never written through another. `InTheWay`: something that is no save lies where the save belongs, at start.
enum class SaveFault { None, DiskFull, ReadOnly, Failed, InUse, Moved, InTheWay };

/// The stores that hold a player's data.
enum class SaveStore { Database, Preferences };

/// What a player is told when a save cannot be written, in plain words.
std::string SaveFaultText(SaveFault fault);

/// The fault behind an error of the file system: a full disk or quota, a file or folder that can't be written (a folder
/// in a file's place among them), or anything else.
SaveFault SaveFaultOf(const std::error_code& error);

/// Raised where a save cannot even be made, such as a first launch that cannot install its database.
struct SaveError : std::runtime_error {
    SaveError(SaveFault fault, const std::string& what) : std::runtime_error(what), fault(fault) {}
    SaveFault fault;
};

/// Why a start cannot open its saves at all, found before it tries: the fault, and a sentence that says what stands
/// in the way, such as the folder and the system's own words.
struct SaveRefusal {
    SaveFault fault = SaveFault::None;
    std::string reason;
};

/// Whether the game's saves reach the disk. Each store reports the outcome of every write it makes; `changed` fires
/// only when the game as a whole moves from saving to failing or back (the first failing store names the fault), so a
/// screen can tell the player once and say nothing more while it stays so. Reach it as `Static<SaveHealth>()`.
class SaveHealth {
public:
    void Report(SaveStore store, SaveFault fault) {
        _faults[static_cast<std::size_t>(store)] = fault;
        const SaveFault before = _fault;
        _fault = SaveFault::None;
        for (SaveFault each : _faults)
            if (each != SaveFault::None) {
                _fault = each;
                break;
            }
        if (_fault != before) changed(_fault);
    }
    void ReportWritten(SaveStore store) { Report(store, SaveFault::None); }

    SaveFault fault() const { return _fault; }

    /// Refuses this start's saves for `refusal.reason`, reported as the database's fault.
    void Refuse(SaveRefusal refusal) {
        _refusal = std::move(refusal);
        Report(SaveStore::Database, _refusal->fault);
    }
    const std::optional<SaveRefusal>& refusal() const { return _refusal; }

    /// Something the player must hear about their save, such as a damaged file set aside at start. Kept until a
    /// screen takes it; `told` fires for a screen that is up already.
    void Tell(std::string text) {
        _notices.push_back(std::move(text));
        told();
    }
    std::vector<std::string> TakeNotices() { return std::exchange(_notices, {}); }

    Event<SaveFault> changed;
    Event<> told;

private:
    std::vector<std::string> _notices;
    std::optional<SaveRefusal> _refusal;
    std::array<SaveFault, 2> _faults{};
    SaveFault _fault = SaveFault::None;
};

}  // namespace glitzway::engine
