#pragma once

#include <filesystem>

namespace glitzway::engine {

/// Keeps a data folder to one running process at a time, through an advisory lock on a file in it that the kernel
/// drops as the process ends, however it ends: a kill included. A process that finds the folder held by another
/// writes nothing there; the stores ask `heldElsewhere`. Reach it as `Static<SaveLock>()`: it lets go with the engine.
class SaveLock {
public:
    SaveLock() = default;
    SaveLock(const SaveLock&) = delete;
    SaveLock& operator=(const SaveLock&) = delete;
    ~SaveLock();

    /// Locks `file`, making it when it is missing. False, and held elsewhere from then on, when another process holds
    /// it. Throws `std::system_error` when the file can be neither made nor locked.
    bool Take(const std::filesystem::path& file);

    bool held() const { return _descriptor >= 0; }
    bool heldElsewhere() const { return _heldElsewhere; }

private:
    int _descriptor = -1;
    bool _heldElsewhere = false;
};

}  // namespace glitzway::engine
