/*
 * Walks trees of transforms to record a tour, call a visitor, clone or print. The tour is what
 * LCAFinder searches. All the walks are recursive, so their depth is that of the tree.
 */
#include "util/trees/tree_utils.h"

#include <fmt/format.h>

#include "engine/scene/game_object.h"
#include "util/scene/transform_extensions.h"

namespace glitzway::util {

using engine::Ref;
using engine::Transform;

NodeList TreeUtils::GetEulerianPath(Transform& root) {
    NodeList path;
    EulerTour(path, root);
    return path;
}

// Appends to the path without clearing it. A root with children A and B adds root, A, root, B,
// root: 2n - 1 entries for n nodes.
void TreeUtils::EulerTour(NodeList& path, Transform& root) {
    path.emplace_back(root);
    for (Transform* child : root.children()) {
        EulerTour(path, *child);
        path.emplace_back(root);
    }
}

void TreeVisitor::Visit(Transform& node, const std::function<bool(Transform&)>& visitor) {
    visitor(node);
    // The list is taken after the visitor has seen the node, so children it adds are visited too.
    // It is a copy, as the visitor may move or destroy children during the walk.
    for (const Ref<Transform>& child : TransformExtensions::GetChildren(node)) {
        if (child) Visit(*child, visitor);
    }
}

Ref<Transform> TreeOperations::Clone(const Ref<Transform>& node, bool keepName) {
    if (!node) return nullptr;
    Ref<engine::GameObject> copy = engine::Instantiate(Ref(node->gameObject()));
    // Only the top object is renamed.
    if (!keepName) copy->SetName(copy->name() + "(Clone)");
    return copy->transform();
}

std::string SkeletonUtils::PrintSkeleton(const Transform& root) {
    return PrintSkeleton("", root);
}

std::string SkeletonUtils::PrintSkeleton(const std::string& tab, const Transform& root) {
    std::string lines = fmt::format("{} {}\n", tab, root.gameObject().name());
    for (const Transform* child : root.children()) lines += PrintSkeleton(tab + '\t', *child);
    return lines;
}

}  // namespace glitzway::util
