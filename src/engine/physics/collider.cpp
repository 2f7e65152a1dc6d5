/*
 * Works out a collider's shape and bounds in the world and keeps them until they go stale. That
 * happens when the transform's version differs from the stored one, or when a setter drops the
 * stored result through Change. The work is done on demand, so reading needs no earlier update.
 */
#include "engine/physics/collider.h"

#include "engine/base/statics.h"
#include "engine/physics/contact_finder.h"

namespace glitzway::engine {

void Collider::OnEnable() {
    Static<ContactFinder>().Add(*this);
}

const Collider::Placed& Collider::placed() const {
    std::uint32_t version = transform().version();
    if (!_placed || _placed->version != version) {
        Shape shape = WorldShape();
        _placed = {shape, BoundsOf(shape), version};
    }
    return *_placed;
}

void BoxCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields("size", _size);
}

Shape BoxCollider::WorldShape() const {
    const Transform& at = transform();
    // Half extents; abs keeps them positive under a mirroring scale.
    return OrientedBox{at.TransformPoint(center()), glm::abs(_size * at.lossyScale()) * 0.5f,
                       glm::mat3_cast(at.rotation())};
}

void CapsuleCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields("radius", _radius);
    fields("height", _height);
}

Shape CapsuleCollider::WorldShape() const {
    Vec3 scale = glm::abs(transform().lossyScale());
    float radius = _radius * std::max(scale.x, scale.z);
    Vec3 middle = transform().TransformPoint(center());
    // Height includes the caps: height 2 and radius 0.5 put each cap's center 0.5 from the middle.
    // A capsule too short for its radius becomes a sphere.
    Vec3 toCap = transform().up() * std::max(_height * scale.y / 2 - radius, 0.f);
    return Capsule{middle - toCap, middle + toCap, radius};
}

void SphereCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields("radius", _radius);
}

Shape SphereCollider::WorldShape() const {
    Vec3 scale = glm::abs(transform().lossyScale());
    Vec3 middle = transform().TransformPoint(center());
    // A capsule whose ends coincide is a sphere.
    return Capsule{middle, middle, _radius * std::max({scale.x, scale.y, scale.z})};
}

}  // namespace glitzway::engine
