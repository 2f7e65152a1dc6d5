/*
 * Answers ancestor queries from an Euler tour recorded once, in the constructor, with the index at
 * which each node first appears. A query looks only at the stretch of tour between two first
 * visits.
 */
#include "util/trees/lca_finder.h"

#include <algorithm>

namespace glitzway::util {

using Node = engine::Ref<engine::Transform>;

LCAFinder::LCAFinder(engine::Transform& root) : _eulerianPath(TreeUtils::GetEulerianPath(root)) {
    // A node recurs in the tour, and try_emplace keeps its first index.
    for (std::size_t i = 0; i < _eulerianPath.size(); ++i)
        _firstVisitIndex.try_emplace(_eulerianPath[i].lifetime().id(), i);
}

Node LCAFinder::FindLCA(const Node& a, const Node& b) const {
    if (!_firstVisitIndex.contains(a.lifetime().id()) || !_firstVisitIndex.contains(b.lifetime().id())) return nullptr;
    auto firstVisit = [this](const Node& node) { return _firstVisitIndex.at(node.lifetime().id()); };
    auto [from, to] = std::minmax({firstVisit(a), firstVisit(b)});

    // The tour from one to the other passes their common ancestor, which was reached before anything else on the way.
    auto stretch = std::span(_eulerianPath).subspan(from, to - from + 1);
    // For root R with children A and C, and B below A, the tour is R A B A R C R. From B at 2 to C
    // at 5 it runs B A R C, where R has the lowest first visit, 0.
    return *std::ranges::min_element(stretch, {}, firstVisit);
}

Node LCAFinder::FindLCA(const NodeList& nodes) const {
    if (nodes.empty()) return nullptr;
    Node ancestor = nodes.front();
    for (const Node& node : std::span(nodes).subspan(1)) ancestor = FindLCA(ancestor, node);
    return ancestor;
}

}  // namespace glitzway::util
