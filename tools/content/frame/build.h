#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "content/source/problems.h"
#include "content/source/source.h"
#include "content/source/source_tree.h"

namespace glitzway::content {

struct BuildFolders {
    std::filesystem::path content;
    std::filesystem::path package;
    /// The file in which a step remembers what it wrote, and from what.
    std::filesystem::path record;
};

/// One run of one step of the content builder: hands out the sources, takes the outputs and gathers the problems.
/// An output that the step wrote in its last run and does not write in this one is removed from the package.
class Build {
public:
    using Bytes = std::string;

    /// `toolVersion` stands for the step's code: cached outputs of another version are made again.
    explicit Build(BuildFolders folders, std::string toolVersion = {});

    const std::filesystem::path& contentFolder() const { return _folders.content; }
    const std::filesystem::path& packageFolder() const { return _folders.package; }
    Problems& problems() { return _problems; }

    /// The files under a folder of the content, at any depth, sorted. An empty extension takes them all.
    std::vector<std::filesystem::path> Files(std::string_view folder, std::string_view extension = {}) const;
    /// "UI/Button" for the file "UI/Button.svg" under `folder`.
    std::string NameOf(const std::filesystem::path& file, std::string_view folder) const;

    /// Every YAML source under a folder, expanded. Faulty ones are reported and left out, as are, silently, those
    /// whose file name starts with "_": they exist to be extended. `extends` looks in `bases`, or else in `folder`.
    std::vector<Source> Sources(std::string_view folder, std::string_view bases = {});
    /// One source by folder and name. Throws `SourceError`.
    Source Load(std::string_view folder, std::string_view name);

    /// Runs `work`, and reports what it throws at the place where the offending node was written.
    bool Check(const Source& source, const std::function<void()>& work);
    /// The same for a file that is not YAML: anything but a `SourceError` is reported at its first line.
    bool Check(const std::filesystem::path& file, const std::function<void()>& work);

    /// Puts a file into the package.
    void Write(const std::string& output, std::string_view bytes);
    /// Puts what `make` returns into the package, unless it is there already from the same expanded source. Calls
    /// run side by side on all cores after the step returns, so `make` holds what it needs by value.
    void WriteCached(const std::string& output, const Source& source, std::function<Bytes(const Source&)> make);
    /// For outputs with many inputs: true, and the output is kept, when it was last written from the same `inputs`.
    /// Otherwise the step goes on to `Write` it.
    bool IsCurrent(const std::string& output, std::string_view inputs);

    /// Removes what the last run wrote and this one, so far, has not.
    void RemoveStaleOutputs();
    /// Runs the waiting work, removes stale outputs and saves the record. True when nothing was reported.
    bool Finish();
    /// Whether every output of the last run is still in the package.
    bool HasAllOutputs() const;
    /// The outputs of the last run, as paths within the package.
    std::vector<std::filesystem::path> RecordedOutputs() const;

private:
    struct Job {
        std::string output;
        Source source;
        std::function<Bytes(const Source&)> make;
    };
    /// The digest of its inputs for each output; empty where the output is not cached.
    using Record = std::map<std::string, std::string>;

    void RunJobs();

    BuildFolders _folders;
    std::string _toolVersion;
    Problems _problems;
    SourceTree _tree;
    Record _lastRun;
    Record _thisRun;
    Record _awaited;
    std::vector<Job> _jobs;
};

/// A short text that differs whenever the bytes do.
std::string Digest(std::string_view bytes);

}  // namespace glitzway::content
