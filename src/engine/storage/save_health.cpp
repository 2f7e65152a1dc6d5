#include "engine/storage/save_health.h"

namespace glitzway::engine {

std::string SaveFaultText(SaveFault fault) {
    switch (fault) {
        case SaveFault::None: return {};
        case SaveFault::DiskFull: return "Your progress can't be saved: the disk is full.";
        case SaveFault::ReadOnly: return "Your progress can't be saved: its folder can't be written to.";
        case SaveFault::Failed: return "Your progress can't be saved: the disk reported an error.";
    }
    return {};
}

}  // namespace glitzway::engine
