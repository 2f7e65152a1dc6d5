#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/game_object.h"

namespace glitzway::util::TransformExtensions {

inline engine::Transform& GetRoot(engine::Transform& node) {
    return node.root();
}
/// A copy, which stays valid while the children are moved.
std::vector<engine::Ref<engine::Transform>> GetChildren(const engine::Transform& node);
/// The node itself if it has that name; else, when recursive, the first match depth first.
engine::Ref<engine::Transform> FindNode(engine::Transform& node, std::string_view name, bool recursive);
/// A line for each node from the root down, indented by tabs.
std::string GetPath(const engine::Transform& node);

/// The node and all below it, depth first, the last child before the first.
std::vector<engine::Ref<engine::Transform>> SelectSubtree(engine::Transform& node);
inline std::vector<engine::Ref<engine::Transform>> DFS(engine::Transform& node) {
    return SelectSubtree(node);
}

/// In the order of `SelectSubtree`, inactive objects included.
template <class T>
std::vector<engine::Ref<T>> GetComponentnsInSubtree(engine::Transform& node) {
    std::vector<engine::Ref<T>> components;
    for (const auto& member : SelectSubtree(node)) member->gameObject().CollectComponents(components);
    return components;
}

/// They go at the end of the frame.
engine::Transform& RemoveAllChildren(engine::Transform& node);
/// Copies local poses down two trees, as far as their child counts agree.
void AlignLocalTo(engine::Transform& node, const engine::Transform& other);

}  // namespace glitzway::util::TransformExtensions
