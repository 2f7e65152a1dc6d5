#pragma once

#include <filesystem>
#include <vector>

namespace glitzway::engine {

/// Keeps a save to one running process at a time, through an advisory lock on each folder that the save is, held on
/// the folder itself wherever a link leads to it. Nothing that lies in a folder decides, and a folder cannot be
/// deleted or swapped under a running game without removing the save. The kernel drops the locks as the process ends,
/// however it ends: a kill included. A process that finds the save held by another writes nothing there; the stores
/// ask `heldElsewhere`. Reach it as `Static<SaveLock>()`: it lets go with the engine.
class SaveLock {
public:
    SaveLock() = default;
    SaveLock(const SaveLock&) = delete;
    SaveLock& operator=(const SaveLock&) = delete;
    ~SaveLock();

    /// Adds `folder` to those that this process holds. False, and held elsewhere from then on with every folder let
    /// go, when another process holds it. Throws `std::system_error` when it can be neither opened nor locked.
    bool Take(const std::filesystem::path& folder);

    bool held() const { return !_descriptors.empty(); }
    bool heldElsewhere() const { return _heldElsewhere; }

private:
    void LetGo();

    std::vector<int> _descriptors;
    bool _heldElsewhere = false;
};

}  // namespace glitzway::engine
