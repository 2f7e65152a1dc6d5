/*
 * Walks, searches, prints and aligns trees of transforms. FindNode, GetPath and AlignLocalTo
 * recurse, while SelectSubtree keeps a stack of its own and serves the component searches.
 */
#include "util/scene/transform_extensions.h"

#include <fmt/format.h>

namespace glitzway::util::TransformExtensions {

using engine::Ref;
using engine::Transform;

std::vector<Ref<Transform>> GetChildren(const Transform& node) {
    return {node.children().begin(), node.children().end()};
}

Ref<Transform> FindNode(Transform& node, std::string_view name, bool recursive) {
    if (node.gameObject().name() == name) return node;
    if (!recursive) return nullptr;
    for (Transform* child : node.children()) {
        // The first hit ends the search, so later namesakes are never reached.
        if (Ref<Transform> found = FindNode(*child, name, true)) return found;
    }
    return nullptr;
}

// Each call puts the lines of its ancestors first, then its own with a tab for each ancestor: "b"
// below "a" gives "a", then a tab and "b".
std::string GetPath(const Transform& node) {
    std::string above = node.parent() ? GetPath(*node.parent()) : "";
    std::string indentation;
    for (Ref<Transform> ancestor = node.parent(); ancestor; ancestor = ancestor->parent()) indentation += '\t';
    return fmt::format("{}{}{}\n", above, indentation, node.gameObject().name());
}

std::vector<Ref<Transform>> SelectSubtree(Transform& node) {
    std::vector<Ref<Transform>> nodes;
    std::vector<Transform*> stack{&node};
    while (!stack.empty()) {
        Transform& next = *stack.back();
        stack.pop_back();
        nodes.emplace_back(next);
        // Pushed first to last and popped from the end, so a node with children A and B gives the
        // node, B with all below it, then A.
        stack.insert(stack.end(), next.children().begin(), next.children().end());
    }
    return nodes;
}

Transform& RemoveAllChildren(Transform& node) {
    for (Transform* child : node.children()) engine::Destroy(engine::Ref(child->gameObject()));
    return node;
}

void AlignLocalTo(Transform& node, const Transform& other) {
    node.SetLocalPosition(other.localPosition());
    node.SetLocalRotation(other.localRotation());
    node.SetLocalScale(other.localScale());
    // The node's own pose is copied by now. A differing count stops only this branch, and its
    // siblings go on. Children are paired by index, whatever their names.
    if (node.childCount() != other.childCount()) return;
    for (int i = 0; i < node.childCount(); ++i) AlignLocalTo(*node.GetChild(i), *other.GetChild(i));
}

}  // namespace glitzway::util::TransformExtensions
