#pragma once

#include <cstdint>
#include <optional>

#include "engine/physics/shapes.h"
#include "engine/scene/game_object.h"

namespace glitzway::engine {

/// A trigger volume that follows its transform. There are no dynamics: colliders only report what they overlap, to the
/// behaviours on their own object, and stop rays. Its shape and bounds are always current, enabled or not.
class Collider : public Component {
public:
    void Describe(Fields& fields) override { fields("center", _center); }
    void OnEnable() override;

    /// In the object's own space.
    Vec3 center() const { return _center; }
    void SetCenter(Vec3 center) { Change(_center, center); }

    const Shape& shape() const { return placed().shape; }
    const Bounds& bounds() const { return placed().bounds; }
    Vec3 ClosestPointOnBounds(Vec3 to) const { return bounds().ClosestPoint(to); }

protected:
    virtual Shape WorldShape() const = 0;

    template <class T>
    void Change(T& dimension, T value) {
        dimension = value;
        _placed.reset();
    }

private:
    friend class ContactFinder;

    struct Placed {
        Shape shape;
        Bounds bounds;
        std::uint32_t version;
    };

    const Placed& placed() const;

    Vec3 _center;
    mutable std::optional<Placed> _placed;
    bool _listed = false;
};

class BoxCollider final : public Collider {
public:
    void Describe(Fields& fields) override;

    Vec3 size() const { return _size; }
    void SetSize(Vec3 size) { Change(_size, size); }

private:
    Shape WorldShape() const override;

    Vec3 _size{1};
};

/// Stands along the object's y axis. Its height includes both caps.
class CapsuleCollider final : public Collider {
public:
    void Describe(Fields& fields) override;

    float radius() const { return _radius; }
    float height() const { return _height; }
    void SetRadius(float radius) { Change(_radius, radius); }
    void SetHeight(float height) { Change(_height, height); }

private:
    Shape WorldShape() const override;

    float _radius = 0.5f;
    float _height = 1;
};

class SphereCollider final : public Collider {
public:
    void Describe(Fields& fields) override;

    float radius() const { return _radius; }
    void SetRadius(float radius) { Change(_radius, radius); }

private:
    Shape WorldShape() const override;

    float _radius = 0.5f;
};

}  // namespace glitzway::engine
