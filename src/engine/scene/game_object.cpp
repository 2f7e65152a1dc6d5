/*
 * Builds, finds and switches scene objects, and hands what concerns the whole scene to the
 * `World`. Searches share one depth-first walk that a visitor can end by answering false.
 * Components are attached first and woken afterwards, while a template's stay asleep. The free
 * functions at the end accept empty references and do nothing with them.
 */
#include "engine/scene/game_object.h"

#include "engine/scene/layers.h"
#include "engine/scene/world.h"

namespace glitzway::engine {
namespace {

Ref<GameObject> FindActive(const std::string& (GameObject::*property)() const, std::string_view value) {
    Ref<GameObject> found;
    auto look = [&](GameObject& object) {
        if ((object.*property)() == value) found = object;
        // False ends the whole walk, so the first match in tree order is kept.
        return !found;
    };
    GameObject::VisitScene(std::ref(look), Search::ActiveOnly);
    return found;
}

bool VisitEach(std::span<Transform* const> nodes, const GameObject::Visitor& visit, Search search) {
    return std::ranges::all_of(nodes, [&](Transform* node) {
        GameObject& object = node->gameObject();
        // A skipped inactive child counts as true, so the walk goes on to its siblings. Only a
        // visitor's false stops it.
        return (search == Search::ActiveOnly && !object.activeSelf()) || object.VisitTree(visit, search);
    });
}

}  // namespace

GameObject::GameObject(std::string name, Transform* parent, bool isTemplate)
    : _name(std::move(name)), _template(isTemplate) {
    _transform.Link(parent);
}

// Destroys the last added component first. A vector's own destructor promises no particular order.
GameObject::~GameObject() {
    while (!_components.empty()) _components.pop_back();
}

Ref<GameObject> GameObject::Create(std::string name, Ref<Transform> parent) {
    GameObject& object = World::Get().NewObject(std::move(name), parent.get(), parent && parent->_owner._template);
    // Copied once: a later `SetLayer` on the parent does not reach its children.
    if (parent) object._layer = parent->_owner._layer;
    World::Get().RefreshActivity(object);
    return object;
}

Ref<GameObject> GameObject::Find(std::string_view name) {
    return FindActive(&GameObject::name, name);
}

Ref<GameObject> GameObject::FindWithTag(std::string_view tag) {
    return FindActive(&GameObject::tag, tag);
}

std::vector<Ref<GameObject>> GameObject::FindAllWithTag(std::string_view tag) {
    std::vector<Ref<GameObject>> found;
    auto collect = [&](GameObject& object) {
        if (object._tag == tag) found.emplace_back(object);
        return true;
    };
    VisitScene(collect, Search::ActiveOnly);
    return found;
}

void GameObject::Describe(Fields& fields) {
    fields.Handler("SetActive", this, &GameObject::SetActive);
}

std::string GameObject::path() const {
    // A Button under Panel under Canvas gives "Canvas/Panel/Button".
    return _transform._parent ? _transform._parent->_owner.path() + '/' + _name : _name;
}

void GameObject::SetLayer(int layer) {
    // Layers run from 0 to 31, because a `LayerMask` shifts a 32-bit value by them.
    if (layer < 0 || layer >= Layers::kCount) throw std::out_of_range(fmt::format("there is no layer {}", layer));
    _layer = layer;
}

void GameObject::SetActive(bool active) {
    if (std::exchange(_activeSelf, active) != active) World::Get().RefreshActivity(*this);
}

bool GameObject::VisitTree(const Visitor& visit, Search search) {
    // The starting object is visited even if it is inactive; the search mode applies only to those
    // below it.
    return visit(*this) && VisitEach(_transform.children(), visit, search);
}

void GameObject::VisitScene(const Visitor& visit, Search search) {
    VisitEach(World::Get().roots(), visit, search);
}

// Runs no callbacks, so the tree copier can attach a whole tree before anything wakes. `create` is
// null for a class without a default constructor, and such a component cannot be copied later.
Component& GameObject::Attach(std::unique_ptr<Component> component, ComponentFactory create) {
    component->_object = this;
    component->_transform = &_transform;
    component->_create = create;
    component->_creationOrder = World::Get().NextCreationOrder();
    World::Get().MarkRelinked();
    return *_components.emplace_back(std::move(component));
}

void GameObject::AddAndWake(std::unique_ptr<Component> owned, ComponentFactory create) {
    Component& component = Attach(std::move(owned), create);
    // Components of a template get no callbacks at all, not even `OnLoaded`.
    if (_template) return;
    component.Guard([&] { component.OnLoaded(); });
    // Must come before `SyncEnabled`, which treats a component that is not awake as not live. On
    // an inactive object both do nothing, and only `OnLoaded` has run.
    component.Wake();
    component.SyncEnabled();
}

void Destroy(const Ref<GameObject>& object, float delay) {
    if (object) World::Get().DestroyLater(object, delay);
}

void Destroy(const Ref<Component>& component, float delay) {
    if (component) World::Get().DestroyLater(component, delay);
}

void SetActive(const Ref<GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

void SetActive(const Ref<Component>& component, bool active) {
    if (component) component->gameObject().SetActive(active);
}

void ToggleActive(const Ref<GameObject>& object) {
    // The null test protects `activeSelf`; `SetActive` then ignores the empty reference.
    SetActive(object, object && !object->activeSelf());
}

void DestroyImmediate(const Ref<GameObject>& object) {
    if (object) World::Get().DestroyNow({object});
}

void DestroyImmediate(const Ref<Component>& component) {
    if (component) World::Get().DestroyNow({component});
}

void KeepUntilEndOfFrame(std::shared_ptr<void> object) {
    World::Get().KeepUntilEndOfFrame(std::move(object));
}

}  // namespace glitzway::engine
