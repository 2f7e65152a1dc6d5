#pragma once

#include <filesystem>
#include <vector>

namespace glitzway::engine {

/// Keeps a save to one running process at a time, through an advisory lock on each folder that the save is, and on
/// its database file, each held on what it is (its device and inode) wherever a link or a second name leads to it.
/// Nothing that lies in a folder decides. The kernel drops the locks as the process ends, however it ends: a kill
/// included. A process that finds the save held by another, or that has forgone it, writes nothing there; the stores
/// ask `mayWrite`, and before each write whether its path still leads to what this process holds (`LeadsToFolder`,
/// `LeadsToFile`): a folder moved or swapped under a running game is no longer its save. Reach it as
/// `Static<SaveLock>()`: it lets go with the engine.
class SaveLock {
public:
    SaveLock() = default;
    SaveLock(const SaveLock&) = delete;
    SaveLock& operator=(const SaveLock&) = delete;
    ~SaveLock();

    /// Adds `folder` to those that this process holds. False, and held elsewhere from then on with every folder let
    /// go, when another process holds it. Throws `std::system_error` when it can be neither opened nor locked.
    bool Take(const std::filesystem::path& folder);

    /// Holds `file`, the database, in place of the one held before unless it is the same. False, and held elsewhere
    /// from then on with everything let go, when another process holds it. Throws `std::system_error` when it can be
    /// neither opened nor locked.
    bool TakeFile(const std::filesystem::path& file);

    /// Lets everything go, and writes nothing to the save from then on: it cannot be used, and the start is refused.
    void Forgo();

    /// Whether `folder` is the first folder taken, the data folder, and `file` the database held. True when there is
    /// none, as in a process that never took one.
    bool LeadsToFolder(const std::filesystem::path& folder) const;
    bool LeadsToFile(const std::filesystem::path& file) const;

    /// Names that lead to the database and to the data folder held, wherever they now lie; empty when none is held.
    std::filesystem::path heldFileName() const;
    std::filesystem::path heldFolderName() const;

    bool held() const { return !_descriptors.empty(); }
    bool heldElsewhere() const { return _heldElsewhere; }
    bool mayWrite() const { return !_heldElsewhere && !_forgone; }

private:
    void LetGo();
    /// Takes a lock on `descriptor`, answering false when another holds it. Closes it unless it is taken.
    bool Lock(int descriptor, const std::filesystem::path& name);

    std::vector<int> _descriptors;
    int _file = -1;
    bool _heldElsewhere = false;
    bool _forgone = false;
};

}  // namespace glitzway::engine
