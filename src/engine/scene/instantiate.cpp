/*
 * Copies an object tree in two passes and then wakes it. The first pass makes every object and
 * component and records which copy belongs to which original. The second uses that record to turn
 * references between originals into references between copies. The pose is set and the callbacks
 * run only after both.
 */
#include <unordered_map>

#include "engine/scene/world.h"

namespace glitzway::engine {

/// Makes a sleeping copy of a tree.
class TreeCopier {
public:
    GameObject& Copy(GameObject& original, Transform* parent) {
        GameObject& copy = CopyObject(original, nullptr);
        // Linked last, so that an object can be copied into its own subtree.
        copy._transform.Unlink();
        copy._transform.Link(parent);

        Relinker relink = [this](Object& target) -> Object& {
            auto found = _copies.find(&target);
            // A target that was not copied lies outside the tree, so the copy shares it with the
            // original.
            return found == _copies.end() ? target : *found->second;
        };
        // Waits until the whole tree exists, since a field may refer to an object that is copied
        // after its own.
        for (Component* component : _components) Description(*component).Relink(relink);
        return copy;
    }

private:
    GameObject& CopyObject(GameObject& original, Transform* parent) {
        // The copy is never a template, even when its original is one.
        GameObject& copy = World::Get().NewObject(original._name, parent, false);
        copy._tag = original._tag;
        copy._layer = original._layer;
        copy._activeSelf = original._activeSelf;
        copy._transform.SetLocalPosition(original._transform.localPosition());
        copy._transform.SetLocalRotation(original._transform.localRotation());
        copy._transform.SetLocalScale(original._transform.localScale());
        // The object and its transform are recorded separately, because a field can refer to
        // either.
        _copies[&original] = &copy;
        _copies[&original._transform] = &copy._transform;

        for (const auto& component : original._components) CopyComponent(*component, copy);
        for (Transform* child : original._transform.children()) CopyObject(child->gameObject(), &copy._transform);
        return copy;
    }

    void CopyComponent(Component& original, GameObject& owner) {
        if (!original._create)
            throw std::logic_error(original.typeName() + " has no default constructor to copy it by");
        Component& copy = owner.Attach(original._create(), original._create);
        copy._enabled = original._enabled;
        Description(copy).CopyFrom(original);
        _copies[&original] = &copy;
        _components.push_back(&copy);
    }

    std::unordered_map<const Object*, Object*> _copies;
    std::vector<Component*> _components;
};

Ref<GameObject> Instantiate(const Ref<GameObject>& original, const Placement& placement) {
    GameObject* copy = &TreeCopier().Copy(*original, placement.parent.get());
    // World values need the parent, so they are applied after linking. They come before waking so
    // that `Awake` already sees the final pose.
    if (placement.position) copy->transform().SetPosition(*placement.position);
    if (placement.rotation) copy->transform().SetRotation(*placement.rotation);
    World::Get().Awaken({&copy, 1});
    return copy;
}

}  // namespace glitzway::engine
