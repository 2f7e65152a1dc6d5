/*
 * Finds, reads and expands the files under one root, and remembers the written trees and the
 * global names. Expanding a file first needs the globals, which are built on the first call from
 * the files in the params folder, in sorted order.
 */
#include "content/source/source_tree.h"

#include <algorithm>

#include <fmt/format.h>

#include "content/source/expander.h"
#include "content/source/yaml_reader.h"

namespace glitzway::content {
namespace {

constexpr std::string_view kGlobalsFolder = "params";

}  // namespace

std::vector<std::filesystem::path> SourceTree::Files(std::string_view folder, std::string_view extension) const {
    std::vector<std::filesystem::path> files;
    if (!std::filesystem::is_directory(_root / folder)) return files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(_root / folder)) {
        const std::filesystem::path& file = entry.path();
        if (!entry.is_regular_file() || file.filename().string().starts_with('.')) continue;
        if (extension.empty() || file.extension() == extension) files.push_back(file);
    }
    // Directory order is unspecified; sorting gives the same order on every run.
    std::ranges::sort(files);
    return files;
}

const Node& SourceTree::Written(const std::filesystem::path& file) {
    auto found = _written.find(file);
    // Nothing is stored if reading throws. References to earlier trees stay valid, because a
    // std::map does not move its elements when it grows.
    if (found == _written.end()) found = _written.emplace(file, ReadYaml(file)).first;
    return found->second;
}

Node SourceTree::Expanded(const std::filesystem::path& file, std::string_view bases) {
    return Expander(*this, _root / bases, Globals()).ExpandFile(file);
}

const Scope& SourceTree::Globals() {
    if (_globals) return *_globals;
    Scope globals;
    Expander expander(*this, _root / kGlobalsFolder, globals);
    for (const std::filesystem::path& file : Files(kGlobalsFolder, ".yaml")) {
        const Node& params = Written(file);
        for (const Entry& param : MapOf(params, params.where)) {
            // Checked before this file's names are declared, so a match can only come from an
            // earlier file.
            if (!globals.Find(param.key)) continue;
            throw SourceError(param.node.where, fmt::format("'{}' is named in another file too", param.key));
        }
        Node::Map noArguments;
        expander.Declare(params, globals, noArguments);
    }
    // Stored only once every file has succeeded; after a throw, the next call starts again.
    return _globals.emplace(std::move(globals));
}

}  // namespace glitzway::content
