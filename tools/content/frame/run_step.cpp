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

/// A path as a make rule writes it.
std::string Escaped(const fs::path& path) {
    std::string escaped;
    for (const char c : fs::absolute(path).lexically_normal().string()) {
        if (c == ' ' || c == '#' || c == '\\') escaped += '\\';
        if (c == '$') escaped += '$';
        escaped += c;
    }
    return escaped;
}

/// Tells the build tool what the step read and wrote, so that it starts the step again only when one of them is
/// touched, added, removed or gone: the content's files and folders, and the package files that the step made.
void WriteDependencies(const BuildFolders& folders, const fs::path& stamp) {
    std::string rule = Escaped(stamp) + ":";
    const auto add = [&](const fs::path& path) { rule += " \\\n " + Escaped(path); };
    add(folders.content);
    for (const auto& entry : fs::recursive_directory_iterator(folders.content)) {
        if (entry.is_directory() || entry.is_regular_file()) add(entry.path());
    }
    for (const fs::path& output : Build(folders).RecordedOutputs()) add(folders.package / output);
    WriteBytes(fs::path(folders.record).replace_extension(".d"), rule + "\n");
}

bool Run(const BuildFolders& folders, const std::function<void(Build&)>& step) {
    const fs::path stamp = fs::path(folders.record).replace_extension(".done");
    const std::string fingerprint = Fingerprint(folders.content);
    bool succeeded = fs::exists(stamp) && ReadBytes(stamp) == fingerprint && Build(folders).HasAllOutputs();
    if (!succeeded) {
        fs::remove(stamp);
        // A program that was linked again from the same code has the same bytes, and keeps its cache.
        Build build(folders, Digest(ReadBytes(kThisProgram)));
        build.Check(folders.content, [&] { step(build); });
        succeeded = build.Finish();
        for (const std::string& line : build.problems().lines()) fmt::print(stderr, "{}\n", line);
    }
    if (succeeded) {
        // Written even when nothing changed, so that the stamp is newer than whatever the build tool saw touched.
        WriteBytes(stamp, fingerprint);
        WriteDependencies(folders, stamp);
    }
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
