#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "util/trees/tree_utils.h"

namespace glitzway::util {

/// Finds lowest common ancestors in a tree as it was when the finder was made. A node from elsewhere has none.
class LCAFinder {
public:
    explicit LCAFinder(engine::Transform& root);

    const NodeList& EulerianPath() const { return _eulerianPath; }
    engine::Ref<engine::Transform> FindLCA(const engine::Ref<engine::Transform>& a,
                                           const engine::Ref<engine::Transform>& b) const;
    engine::Ref<engine::Transform> FindLCA(const NodeList& nodes) const;

private:
    NodeList _eulerianPath;
    /// By the id of a node's lifetime.
    std::unordered_map<std::uint64_t, std::size_t> _firstVisitIndex;
};

}  // namespace glitzway::util
