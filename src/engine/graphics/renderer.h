#pragma once

#include <cstddef>
#include <optional>
#include <span>

#include "engine/scene/behaviour.h"

namespace glitzway::engine {

class MeshQueue;
class QuadBatch;
class Viewpoint;

/// A component that cameras draw, as meshes or as flat shapes, while it is enabled and on a layer that they see.
class Renderer : public Behaviour {
public:
    /// The enabled ones, in no particular order.
    static std::span<const Ref<Renderer>> all();

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    virtual void AddMeshes(MeshQueue&) const {}
    virtual bool hasQuads() const { return false; }
    /// The batch's matrix is whatever the last renderer left.
    virtual void AddQuads(QuadBatch&, const Viewpoint&) const {}

    /// Flat shapes are painted by this order, and then from far to near. See-through meshes come just before 0.
    int sortingOrder = 0;

private:
    std::optional<std::size_t> _placeInList;
};

}  // namespace glitzway::engine
