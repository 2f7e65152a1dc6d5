#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "content/source/node.h"
#include "content/source/scope.h"

namespace glitzway::content {

/// The YAML files of the content folder, each read at most once. Throws `SourceError`.
class SourceTree {
public:
    explicit SourceTree(std::filesystem::path root) : _root(std::move(root)) {}

    /// The files under a folder, at any depth, sorted. An empty extension takes them all.
    std::vector<std::filesystem::path> Files(std::string_view folder, std::string_view extension) const;

    const Node& Written(const std::filesystem::path& file);
    /// `bases` is the folder in which `extends` looks.
    Node Expanded(const std::filesystem::path& file, std::string_view bases);

private:
    /// The names that every source knows, from the files under "params".
    const Scope& Globals();

    std::filesystem::path _root;
    std::map<std::filesystem::path, Node> _written;
    std::optional<Scope> _globals;
};

}  // namespace glitzway::content
