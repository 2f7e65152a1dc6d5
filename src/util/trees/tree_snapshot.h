#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/transform.h"

namespace glitzway::util {

/// The shape and names of a tree as they were when it was taken. Of siblings that share a name, only the last is kept.
class TreeSnapshot {
public:
    explicit TreeSnapshot(engine::Transform& root);

    engine::Ref<engine::Transform> Root() const { return _root; }
    engine::Ref<engine::GameObject> SceneObject() const;
    const std::string& Name() const { return _name; }
    std::span<const TreeSnapshot> Children() const;
    /// The child of that name, or null.
    const TreeSnapshot* operator[](std::string_view name) const;

    /// Both search to any depth, this node included.
    bool Contains(const engine::Transform& node) const;
    bool Contains(std::string_view nodeName) const;

    std::string ToString() const { return Print("", *this); }
    static std::string Print(const std::string& tab, const TreeSnapshot& root);

private:
    engine::Ref<engine::Transform> _root;
    std::string _name;
    std::vector<TreeSnapshot> _children;
};

}  // namespace glitzway::util
