#include "content/frame/run_step.h"

#include <fmt/format.h>

#include "content/frame/build.h"
#include "content/frame/file_bytes.h"

namespace glitzway::content {
namespace {

namespace fs = std::filesystem;

const char* const kThisProgram = "/proc/self/exe";

/// Changes when the program or any file of the content is added, removed or written.
std::string Fingerprint(const fs::path& content) {
    std::vector<fs::path> files = SourceTree(content).Files("", "");
    files.emplace_back(kThisProgram);
    std::string all;
    for (const fs::path& file : files) {
        all += fmt::format("{} {}\n", file.string(), fs::last_write_time(file).time_since_epoch().count());
    }
    return Digest(all);
}

bool Run(const BuildFolders& folders, const std::function<void(Build&)>& step) {
    const fs::path stamp = fs::path(folders.record).replace_extension(".done");
    const std::string fingerprint = Fingerprint(folders.content);
    if (fs::exists(stamp) && ReadBytes(stamp) == fingerprint && Build(folders).HasAllOutputs()) return true;
    fs::remove(stamp);

    // A program that was linked again from the same code has the same bytes, and keeps its cache.
    Build build(folders, Digest(ReadBytes(kThisProgram)));
    build.Check(folders.content, [&] { step(build); });
    const bool succeeded = build.Finish();
    for (const std::string& line : build.problems().lines()) fmt::print(stderr, "{}\n", line);
    if (succeeded) WriteBytes(stamp, fingerprint);
    return succeeded;
}

}  // namespace

int RunStep(int argc, char** argv, const std::function<void(Build&)>& step) {
    if (argc != 4) {
        fmt::print(stderr, "usage: {} CONTENT PACKAGE RECORD\n", argv[0]);
        return EXIT_FAILURE;
    }
    try {
        return Run({argv[1], argv[2], argv[3]}, step) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", argv[0], error.what());
        return EXIT_FAILURE;
    }
}

}  // namespace glitzway::content
