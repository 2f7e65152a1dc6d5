#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/transform.h"

namespace glitzway::util {

using NodeList = std::vector<engine::Ref<engine::Transform>>;

namespace TreeUtils {
/// Each node once before its children, and again after each of them.
NodeList GetEulerianPath(engine::Transform& root);
void EulerTour(NodeList& path, engine::Transform& root);
}  // namespace TreeUtils

namespace TreeVisitor {
/// Visits every node, parents first, whatever the visitor answers.
void Visit(engine::Transform& node, const std::function<bool(engine::Transform&)>& visitor);
}  // namespace TreeVisitor

namespace TreeOperations {
/// A copy of the whole subtree, called "<name>(Clone)" unless it keeps the name.
engine::Ref<engine::Transform> Clone(const engine::Ref<engine::Transform>& node, bool keepName);
}  // namespace TreeOperations

namespace SkeletonUtils {
/// A line for each node, indented by tabs.
std::string PrintSkeleton(const engine::Transform& root);
std::string PrintSkeleton(const std::string& tab, const engine::Transform& root);
}  // namespace SkeletonUtils

}  // namespace glitzway::util
