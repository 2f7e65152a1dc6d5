/*
 * Reads whole files and replaces them so that a reader finds either the old content or the new. A
 * write goes to a draft beside the target, which is flushed and then renamed over it. The
 * descriptor belongs to a small class that closes it when it goes out of scope. Reading reports
 * failure as none, while writing throws.
 */
#include "engine/base/files.h"

#include <algorithm>
#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

namespace glitzway::engine {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kReadChunk = 64 * 1024;

class OpenFile {
public:
    OpenFile(fs::path path, int flags)
        : _path(std::move(path)), _descriptor(open(_path.c_str(), flags | O_CLOEXEC, S_IRUSR | S_IWUSR)) {}
    // A copy would close the same descriptor twice.
    OpenFile(const OpenFile&) = delete;
    ~OpenFile() {
        if (_descriptor >= 0) close(_descriptor);
    }

    std::optional<std::string> ReadAll() const {
        std::string bytes;
        char chunk[kReadChunk];
        // Zero marks the end of the file. A read cut off by a signal is tried again, and a file
        // that did not open fails on the first read.
        for (ssize_t count; (count = read(_descriptor, chunk, sizeof chunk)) != 0;) {
            if (count < 0 && errno != EINTR) return std::nullopt;
            if (count > 0) bytes.append(chunk, count);
        }
        return bytes;
    }

    void WriteAll(std::string_view bytes) const {
        if (_descriptor < 0) Fail("cannot create");
        while (!bytes.empty()) {
            ssize_t count = write(_descriptor, bytes.data(), bytes.size());
            if (count < 0 && errno != EINTR) Fail("cannot write");
            // A write may take only part of the bytes, so the loop goes on with the rest.
            if (count > 0) bytes.remove_prefix(count);
        }
    }

    void Flush() const {
        if (_descriptor < 0 || fsync(_descriptor) != 0) Fail("cannot flush");
    }

private:
    [[noreturn]] void Fail(std::string_view what) const {
        // Saved first, since building the message could change it.
        int cause = errno;
        throw std::system_error(cause, std::generic_category(), fmt::format("{} {}", what, _path.string()));
    }

    fs::path _path;
    int _descriptor;
};

}  // namespace

std::optional<std::string> ReadFile(const fs::path& file) {
    return OpenFile(file, O_RDONLY).ReadAll();
}

void WriteFileAtomically(const fs::path& file, std::string_view bytes) {
    fs::create_directories(fs::absolute(file).parent_path());
    fs::path draft = fs::path(file).concat(".new");
    // A draft left by an interrupted run would make O_EXCL fail.
    fs::remove(draft);
    try {
        // The temporary closes the draft at the end of this statement, before it is committed.
        OpenFile(draft, O_WRONLY | O_CREAT | O_EXCL).WriteAll(bytes);
        CommitFile(draft, file);
    } catch (const std::system_error&) {
        // A half-written draft on a full disk would only take the room that the next try needs.
        std::error_code ignored;
        // With an error code it does not throw, so the first error is the one passed on.
        fs::remove(draft, ignored);
        throw;
    }
}

void CommitFile(const fs::path& finished, const fs::path& target) {
    // The content must reach the disk before the rename, or a power cut could leave the new name
    // on an incomplete file.
    OpenFile(finished, O_RDONLY).Flush();
    fs::rename(finished, target);
    // The rename is an entry in the folder, which needs a flush of its own to last.
    OpenFile(fs::absolute(target).parent_path(), O_RDONLY | O_DIRECTORY).Flush();
}

fs::path UnusedPathBeside(const fs::path& file, std::string_view suffix) {
    fs::path first = fs::path(file).concat(suffix);
    fs::path path = first;
    // If "a.txt.old" is taken, it tries "a.txt.old-2", then "a.txt.old-3".
    for (int number = 2; fs::exists(path); ++number) path = fmt::format("{}-{}", first.string(), number);
    return path;
}

bool StaysInsideFolder(const fs::path& name) {
    // Only a whole part of ".." counts: "a..b" passes and "a/../b" does not.
    return name.is_relative() && std::ranges::none_of(name, [](const fs::path& part) { return part == ".."; });
}

fs::path ExecutableFolder() {
    return fs::read_symlink("/proc/self/exe").parent_path();
}

}  // namespace glitzway::engine
