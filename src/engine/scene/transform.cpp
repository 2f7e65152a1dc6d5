/*
 * Keeps the tree of transforms and works out world poses lazily. Setters change only local values
 * and mark the subtree stale; the next reader of a world value runs UpdateWorld, which first
 * brings the ancestors up to date. World-space setters convert into the parent's space and go
 * through the local ones. Link and Unlink maintain the child lists, or the world's list of roots,
 * and tell the World.
 */
#include "engine/scene/transform.h"

#include "engine/scene/world.h"

namespace glitzway::engine {
namespace {

Vec3 Divided(Vec3 value, Vec3 by, Vec3 whereZero) {
    // Works by axis: (6, 4, 5) by (2, 0, 1) with zeros as the fallback gives (3, 0, 5).
    for (int axis = 0; axis < 3; ++axis) value[axis] = by[axis] == 0 ? whereZero[axis] : value[axis] / by[axis];
    return value;
}

}  // namespace

void Transform::SetLocalPosition(Vec3 position) {
    if (std::exchange(_localPosition, position) != position) MarkStale();
}

void Transform::SetLocalRotation(const Quat& rotation) {
    if (std::exchange(_localRotation, rotation) != rotation) MarkStale();
}

void Transform::SetLocalScale(Vec3 scale) {
    if (std::exchange(_localScale, scale) != scale) MarkStale();
}

void Transform::SetPosition(Vec3 position) {
    SetLocalPosition(_parent ? _parent->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(const Quat& rotation) {
    // The conjugate undoes a unit quaternion: under a parent turned by 90 degrees, a world turn of
    // 120 about the same axis is stored as 30.
    SetLocalRotation(_parent ? glm::conjugate(_parent->rotation()) * rotation : rotation);
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    // Goes down from the root, undoing position, rotation and scale at each level. With a parent
    // at x = 10 of scale 2 and a child at local x = 1, world x = 16 becomes 3 and then 2.
    Vec3 inParent = _parent ? _parent->InverseTransformPoint(world) : world;
    return Divided(glm::conjugate(_localRotation) * (inParent - _localPosition), _localScale, Vec3());
}

Transform& Transform::root() {
    return _parent ? _parent->root() : *this;
}

void Transform::SetParent(Ref<Transform> parent, Keep keep) {
    if (parent.get() == _parent || !lifetime().alive()) return;
    // IsChildOf is true for the transform itself, so this also stops it from becoming its own
    // parent.
    if (parent && parent->IsChildOf(*this)) throw std::logic_error(_owner.path() + " cannot be its own ancestor");
    if (_owner.isTemplate() || (parent && parent->_owner.isTemplate())) {
        throw std::logic_error(_owner.path() + ": a template cannot be rearranged");
    }

    // A copy, because relinking makes the cached pose stale and the setters below need the old
    // one.
    WorldPose before = world();
    Unlink();
    Link(parent.get());
    if (keep == Keep::WorldPose) {
        SetPosition(Vec3(before.matrix[3]));
        SetRotation(before.rotation);
        // A world scale of 6 under a parent of 2 becomes 3. Where the parent's scale is zero, the
        // axis keeps its local scale.
        SetLocalScale(Divided(before.scale, parent ? parent->lossyScale() : Vec3(1), _localScale));
    }
    World::Get().OnParentChanged(_owner, keep);
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsChildOf(ancestor));
}

Ref<Transform> Transform::GetChild(int index) const {
    return index >= 0 && index < childCount() ? _children[index] : nullptr;
}

Ref<Transform> Transform::Find(std::string_view path) {
    std::size_t slash = path.find('/');
    for (Transform* child : _children) {
        if (child->_owner.name() != path.substr(0, slash)) continue;
        return slash == std::string_view::npos ? child : child->Find(path.substr(slash + 1));
    }
    return nullptr;
}

int Transform::siblingIndex() const {
    return static_cast<int>(std::ranges::find(siblings(), this) - siblings().begin());
}

void Transform::SetSiblingIndex(int index) {
    std::vector<Transform*>& list = siblings();
    if (std::erase(list, this) == 0) return;
    // The index counts without this transform, so it is the final place: moving A to 2 in A, B, C
    // gives B, C, A. Clamping lets SetAsLastSibling pass the full size.
    list.insert(list.begin() + std::clamp(index, 0, static_cast<int>(list.size())), this);
    World::Get().MarkRearranged();
}

void Transform::SetAsLastSibling() {
    SetSiblingIndex(static_cast<int>(siblings().size()));
}

void Transform::UpdateWorld() const {
    _world.matrix = Compose(_localPosition, _localRotation, _localScale);
    _world.rotation = _localRotation;
    _world.scale = _localScale;
    if (_parent) {
        const WorldPose& above = _parent->world();
        _world.matrix = ComposePoses(above.matrix, _world.matrix);
        _world.rotation = above.rotation * _localRotation;
        _world.scale *= above.scale;
    }
    ++_world.version;
    _stale = false;
}

void Transform::MarkStale() {
    // Can stop here because a stale transform has only stale descendants. UpdateWorld keeps this
    // true by refreshing the parent before it clears its own flag.
    if (std::exchange(_stale, true)) return;
    for (Transform* child : _children) child->MarkStale();
}

std::vector<Transform*>& Transform::siblings() const {
    return _parent ? _parent->_children : World::Get()._roots;
}

void Transform::Link(Transform* parent) {
    _parent = parent;
    // A template without a parent stays out of the world's roots.
    if (parent || !_owner.isTemplate()) siblings().push_back(this);
    MarkStale();
    World::Get().MarkRelinked();
}

void Transform::Unlink() {
    // From the back, which is where a tree that is being taken apart loses its children.
    std::vector<Transform*>& list = siblings();
    // The base of a reverse iterator lies one past its element, hence the - 1.
    if (auto self = std::find(list.rbegin(), list.rend(), this); self != list.rend()) list.erase(self.base() - 1);
    _parent = nullptr;
    World::Get().MarkRelinked();
}

}  // namespace glitzway::engine
