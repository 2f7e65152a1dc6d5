#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/base/object.h"

namespace glitzway::engine {

class GameObject;

/// What an object keeps when it gets a new parent.
enum class Keep { WorldPose, LocalPose };

/// An object's place in the tree and in space. World values are worked out on demand and always current.
class Transform final : public Object {
public:
    explicit Transform(GameObject& owner) : _owner(owner) {}
    Transform(const Transform&) = delete;

    GameObject& gameObject() const { return _owner; }

    Vec3 localPosition() const { return _localPosition; }
    Quat localRotation() const { return _localRotation; }
    Vec3 localEulerAngles() const { return ToEuler(_localRotation); }
    Vec3 localScale() const { return _localScale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(const Quat& rotation);
    void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
    void SetLocalScale(Vec3 scale);

    /// Worked out from the parent's pose alone when its own has changed since it was last asked, so that asking each
    /// frame for the position of what turns each frame does not compose its whole pose again.
    Vec3 position() const {
        if (!_stale) return Vec3(_world.matrix[3]);
        return _parent ? Vec3(_parent->localToWorld() * Vec4(_localPosition, 1)) : _localPosition;
    }
    Quat rotation() const { return world().rotation; }
    Vec3 eulerAngles() const { return ToEuler(rotation()); }
    /// The product of the scales down to here; exact unless an unevenly scaled parent has a rotated child.
    Vec3 lossyScale() const { return world().scale; }
    const Mat4& localToWorld() const { return world().matrix; }
    /// Changes whenever the world pose may have, so that what is derived from it can be cached.
    std::uint32_t version() const { return world().version; }
    void SetPosition(Vec3 position);
    void SetRotation(const Quat& rotation);
    void SetEulerAngles(Vec3 degrees) { SetRotation(FromEuler(degrees)); }

    Vec3 right() const { return rotation() * kRight; }
    Vec3 up() const { return rotation() * kUp; }
    Vec3 forward() const { return rotation() * kForward; }
    Vec3 TransformPoint(Vec3 local) const { return Vec3(localToWorld() * Vec4(local, 1)); }
    /// An axis whose scale is zero answers zero.
    Vec3 InverseTransformPoint(Vec3 world) const;

    /// Moves in world space.
    void Translate(Vec3 offset) { SetPosition(position() + offset); }
    /// Turns about its own axes.
    void Rotate(Vec3 degrees) { SetLocalRotation(glm::normalize(_localRotation * FromEuler(degrees))); }
    void LookAt(Vec3 target, Vec3 up = kUp) { SetRotation(LookRotation(target - position(), up)); }

    Ref<Transform> parent() const { return _parent; }
    Transform& root();
    /// Becomes the last child, or with no parent a root of the scene. Throws rather than make a loop.
    void SetParent(Ref<Transform> parent, Keep keep = Keep::WorldPose);
    /// True for itself as well.
    bool IsChildOf(const Transform& ancestor) const;

    /// Valid until a child is added, moved or re-parented; `Destroy` alone does not disturb it.
    std::span<Transform* const> children() const { return _children; }
    int childCount() const { return static_cast<int>(_children.size()); }
    /// Empty when out of range.
    Ref<Transform> GetChild(int index) const;
    /// Follows a path of names such as "Panel/Title", through inactive children too.
    Ref<Transform> Find(std::string_view path);

    int siblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

private:
    friend class GameObject;
    friend class TreeCopier;
    friend class World;

    struct WorldPose {
        Mat4 matrix;
        Quat rotation;
        Vec3 scale;
        std::uint32_t version = 0;
    };

    const WorldPose& world() const {
        if (_stale) UpdateWorld();
        return _world;
    }
    void UpdateWorld() const;
    void MarkStale();
    std::vector<Transform*>& siblings() const;
    void Link(Transform* parent);
    void Unlink();

    GameObject& _owner;
    Transform* _parent = nullptr;
    std::vector<Transform*> _children;
    Vec3 _localPosition;
    Quat _localRotation;
    Vec3 _localScale{1};
    /// When set, it is set all the way down.
    mutable bool _stale = true;
    mutable WorldPose _world;
};

}  // namespace glitzway::engine
