/*
 * Copies the names and shape of a tree into nested snapshots, each holding its children by value
 * and a reference to its live transform. The constructor recurses down the tree, and lookups,
 * searches and printing then use the copy, so later renames and moves do not show in them.
 */
#include "util/trees/tree_snapshot.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/scene/game_object.h"

namespace glitzway::util {

TreeSnapshot::TreeSnapshot(engine::Transform& root) : _root(root), _name(root.gameObject().name()) {
    for (engine::Transform* child : root.children()) {
        // A later namesake replaces the earlier one with all below it, but in the earlier one's
        // place: "arm", "leg", "arm" leaves the third child, then "leg".
        auto namesake = std::ranges::find(_children, child->gameObject().name(), &TreeSnapshot::_name);
        if (namesake == _children.end()) {
            _children.emplace_back(*child);
        } else {
            *namesake = TreeSnapshot(*child);
        }
    }
}

engine::Ref<engine::GameObject> TreeSnapshot::SceneObject() const {
    return _root ? &_root->gameObject() : nullptr;
}

std::span<const TreeSnapshot> TreeSnapshot::Children() const {
    return _children;
}

const TreeSnapshot* TreeSnapshot::operator[](std::string_view name) const {
    auto found = std::ranges::find(_children, name, &TreeSnapshot::_name);
    // This points into the snapshot's own list, so it must not outlive the snapshot.
    return found == _children.end() ? nullptr : &*found;
}

bool TreeSnapshot::Contains(const engine::Transform& node) const {
    // Compares identity, not names, so a sibling dropped for its namesake is not found.
    return _root.get() == &node ||
           std::ranges::any_of(_children, [&](const auto& child) { return child.Contains(node); });
}

bool TreeSnapshot::Contains(std::string_view nodeName) const {
    return _name == nodeName ||
           std::ranges::any_of(_children, [&](const auto& child) { return child.Contains(nodeName); });
}

std::string TreeSnapshot::Print(const std::string& tab, const TreeSnapshot& root) {
    std::string lines = fmt::format("{} {}\n", tab, root._name);
    for (const TreeSnapshot& child : root._children) lines += Print(tab + '\t', child);
    return lines;
}

}  // namespace glitzway::util
