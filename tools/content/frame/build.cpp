/*
 * Carries out a build step that makes again only what has changed. The constructor loads the
 * record of the last run, and IsCurrent compares each output's digest with it. Current outputs go
 * straight into this run's record, and others enter it once Write has written them. Finish runs
 * the queued jobs, removes outputs that did not enter the record, and saves it for the next run.
 * Errors inside Check are collected as problems, so one bad file does not stop the rest.
 */
#include "content/frame/build.h"

#include <algorithm>
#include <atomic>
#include <fstream>
#include <optional>
#include <thread>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "content/frame/file_bytes.h"

namespace glitzway::content {
namespace {

namespace fs = std::filesystem;

/// Runs `work` for 0 to count - 1, on as many threads as there are cores.
void InParallel(std::size_t count, const std::function<void(std::size_t)>& work) {
    // Shared by all threads, each of which takes the next free index until none is left. It is
    // declared before `threads`, whose destructor joins them, so it outlives every use.
    std::atomic<std::size_t> next = 0;
    // hardware_concurrency() may return 0 when the number is unknown, hence the minimum of 1. A
    // count of 0 starts no threads.
    std::vector<std::jthread> threads(std::min<std::size_t>(count, std::max(1u, std::thread::hardware_concurrency())));
    for (std::jthread& thread : threads) {
        thread = std::jthread([&] {
            for (std::size_t index = next++; index < count; index = next++) work(index);
        });
    }
}

}  // namespace

std::string Digest(std::string_view bytes) {
    return fmt::format("{:016x}", std::hash<std::string_view>()(bytes));
}

Build::Build(BuildFolders folders, std::string toolVersion)
    : _folders(std::move(folders)), _toolVersion(std::move(toolVersion)), _tree(_folders.content) {
    std::ifstream record(_folders.record);
    // Each line is a digest, a tab and the output's path. A record that cannot be opened leaves
    // _lastRun empty, so every output is made anew.
    for (std::string digest, output; std::getline(record, digest, '\t') && std::getline(record, output);) {
        _lastRun[output] = digest;
    }
}

std::vector<fs::path> Build::Files(std::string_view folder, std::string_view extension) const {
    return _tree.Files(folder, extension);
}

std::string Build::NameOf(const fs::path& file, std::string_view folder) const {
    return file.lexically_relative(_folders.content / folder).replace_extension().generic_string();
}

std::vector<Source> Build::Sources(std::string_view folder, std::string_view bases) {
    std::vector<Source> sources;
    for (const fs::path& file : Files(folder, ".yaml")) {
        // A file whose name starts with an underscore is not returned as a source of its own.
        if (file.filename().string().starts_with('_')) continue;
        // A file that fails to load is reported and left out, and the loop goes on with the next.
        Check(file, [&] {
            sources.emplace_back(NameOf(file, folder), _tree.Expanded(file, bases.empty() ? folder : bases));
        });
    }
    return sources;
}

Source Build::Load(std::string_view folder, std::string_view name) {
    // Unlike Sources, this does not go through Check, so an error reaches the caller.
    return {std::string(name), _tree.Expanded(_folders.content / folder / fmt::format("{}.yaml", name), folder)};
}

bool Build::Check(const Source& source, const std::function<void()>& work) {
    return Check(fs::path(source.location().file), [&] {
        try {
            work();
        } catch (const engine::ContentError& error) {
            // The wrong node may have come from another file than the source's own. The message
            // then also names the source, since the location alone would not show which one was
            // being read.
            const Location where = source.Locate(error.where);
            if (where.file == source.location().file) throw SourceError(where, error.what());
            throw SourceError(where, fmt::format("{} (in {})", error.what(), source.name()));
        }
    });
}

bool Build::Check(const fs::path& file, const std::function<void()>& work) {
    try {
        work();
        return true;
    } catch (const SourceError& error) {
        _problems.Report(error);
    } catch (const std::exception& error) {
        _problems.Report({file.string()}, error.what());
    }
    return false;
}

void Build::Write(const std::string& output, std::string_view bytes) {
    WriteBytes(_folders.package / output, bytes);
    // Takes the digest that IsCurrent noted for this output. Without that call an empty one would
    // be recorded, and the next run would make the output again.
    _thisRun[output] = _awaited[output];
}

void Build::WriteCached(const std::string& output, const Source& source, std::function<Bytes(const Source&)> make) {
    // The digest covers the expanded JSON rather than the file's text, so an edit that leaves the
    // JSON the same makes nothing again.
    if (!IsCurrent(output, source.json().dump())) _jobs.push_back({output, source, std::move(make)});
}

bool Build::IsCurrent(const std::string& output, std::string_view inputs) {
    // With the tool's version in the digest, a new version makes every output out of date.
    const std::string digest = Digest(inputs) + _toolVersion;
    const auto last = _lastRun.find(output);
    // The file itself must exist too, so an output deleted from the package is made again although
    // its inputs are the same.
    const bool current = last != _lastRun.end() && last->second == digest && fs::exists(_folders.package / output);
    (current ? _thisRun : _awaited)[output] = digest;
    return current;
}

void Build::RunJobs() {
    // Each job fills only its own slot, so the threads need no lock here. A slot stays empty when
    // its job failed, and the loop below then writes nothing for it.
    std::vector<std::optional<Bytes>> made(_jobs.size());
    InParallel(_jobs.size(), [&](std::size_t index) {
        const Job& job = _jobs[index];
        Check(job.source, [&] { made[index] = job.make(job.source); });
    });
    for (std::size_t index = 0; index < _jobs.size(); ++index) {
        if (made[index]) Write(_jobs[index].output, *made[index]);
    }
    _jobs.clear();
}

void Build::RemoveStaleOutputs() {
    for (const auto& [output, digest] : _lastRun) {
        // An output whose job failed is not in _thisRun either, so its old file goes as well, and
        // the next run tries it again.
        if (!_thisRun.contains(output)) fs::remove(_folders.package / output);
    }
}

bool Build::Finish() {
    // The jobs must run before the removal, or the outputs still waiting in the queue would count
    // as stale.
    RunJobs();
    RemoveStaleOutputs();
    std::string record;
    for (const auto& [output, digest] : _thisRun) record += fmt::format("{}\t{}\n", digest, output);
    WriteBytes(_folders.record, record);
    return _problems.empty();
}

bool Build::HasAllOutputs() const {
    // With an empty record there is nothing to miss, and the result is true.
    return std::ranges::all_of(_lastRun, [&](const auto& entry) { return fs::exists(_folders.package / entry.first); });
}

std::vector<fs::path> Build::RecordedOutputs() const {
    std::vector<fs::path> outputs;
    // These paths are relative to the package folder, as the record holds them.
    for (const auto& [output, digest] : _lastRun) outputs.emplace_back(output);
    return outputs;
}

}  // namespace glitzway::content
