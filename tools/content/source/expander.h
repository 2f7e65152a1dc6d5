#pragma once

#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "content/source/node.h"
#include "content/source/scope.h"

namespace glitzway::content {

class SourceTree;

/// Carries out the directives of a source (content/README.md describes them), leaving plain data. Throws
/// `SourceError` at the first fault.
class Expander {
public:
    /// `extends` names a file under `bases`.
    Expander(SourceTree& tree, std::filesystem::path bases, const Scope& globals);

    /// `arguments` take the place of the file's `params`. Those that it does not declare go on to what it extends.
    Node ExpandFile(const std::filesystem::path& file, Node::Map arguments = {});
    /// Adds the names of a map of parameters to `scope`, in order, so that each may use those before it.
    void Declare(const Node& params, Scope& scope, Node::Map& arguments);

private:
    /// Takes one finished entry, the names that its key may use, and whether its contents replace it.
    using Sink = std::function<void(Node value, const Scope& scope, bool splice)>;

    Node Expand(const Node& node, const Scope& scope);
    Node ExpandList(const Node& list, const Scope& scope);
    Node ExpandMap(const Node& map, const Scope& scope, Node::Map arguments);
    Node ExpandFields(const Node& map, const Scope& scope);
    Node ExpandBases(const Node& map, const Scope& scope, Node::Map arguments);
    Node ExpandBase(const Node& name, Node::Map arguments);
    void ExpandEntry(const Node& entry, const Scope& scope, const Sink& sink);
    void ExpandRounds(const Node& entry, std::span<const Node> repeats, const Scope& scope, const Sink& sink);
    void ExpandRound(const Node& entry, const Scope& scope, const Sink& sink);

    SourceTree& _tree;
    std::filesystem::path _bases;
    const Scope& _globals;
    std::vector<std::filesystem::path> _openFiles;
};

}  // namespace glitzway::content
