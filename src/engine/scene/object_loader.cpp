/*
 * Turns JSON descriptions into objects in two steps, because a field may refer to an object that
 * is described later. Build makes the objects and their bare components from the top down and
 * notes each component with its JSON in _unread; ReadFields then goes through that list and fills
 * in the fields, resolving reference paths against the finished tree. _roots gathers the
 * parentless objects for the caller and is also the last place where a name is looked for. Nothing
 * wakes here: the active flags take effect when World::Awaken is given the roots.
 */
#include "engine/scene/object_loader.h"

#include <nlohmann/json.hpp>

#include "engine/base/text.h"
#include "engine/resources/resources.h"
#include "engine/scene/layers.h"
#include "engine/scene/world.h"
#include "engine/types/json.h"

namespace glitzway::engine {
namespace {

constexpr char kTemplateMark = '@';
constexpr char kChildren[] = "children";
constexpr char kEnabled[] = "enabled";

template <class T>
T Read(const Json& json, T value = {}) {
    ReadContent(json, value);
    return value;
}

// A null counts as an object without members, so a description or its "children" may be null. The
// empty object is static because the result is a reference.
const Json::object_t& MembersOf(const Json& json, std::string_view what) {
    static const Json::object_t kNone;
    if (json.is_null()) return kNone;
    if (!json.is_object()) Reader{.strict = true}.Expected(json, what);
    return json.get_ref<const Json::object_t&>();
}

GameObject* ParentOf(GameObject& object) {
    Ref<Transform> parent = object.transform().parent();
    return parent ? &parent->gameObject() : nullptr;
}

/// The object itself, its transform or one of its components.
Object* Pick(GameObject& object, const Reader::Accepts& accepts) {
    // The order settles what a reference gets when several would do, so with two components of one
    // type a path reaches the first.
    if (accepts(object)) return &object;
    if (accepts(object.transform())) return &object.transform();
    for (const auto& component : object.components()) {
        if (accepts(*component)) return component.get();
    }
    return nullptr;
}

Object& PickOrFail(GameObject& object, const Json& where, const Reader::Accepts& accepts, std::string_view wanted) {
    Object* picked = Pick(object, accepts);
    if (!picked) throw ContentError(where, fmt::format("{} has no {}", object.path(), wanted));
    return *picked;
}

GameObject& TemplateAt(std::string_view path, const Json& where) {
    // "@Lamp" asks for "Lamp". A path without the mark ends in the same error as an unknown
    // template, which is how AssetReader turns down plain and empty paths.
    Ref<GameObject> found = path.starts_with(kTemplateMark) ? Resources::LoadTemplate(path.substr(1)) : nullptr;
    if (!found) throw ContentError(where, fmt::format("there is no template '{}'", path));
    return *found;
}

/// The least deep object of that name among these and below them.
GameObject* FindShallowest(std::vector<GameObject*> level, std::string_view name, const Json& where) {
    while (!level.empty()) {
        GameObject* found = nullptr;
        std::vector<GameObject*> below;
        // The level is scanned to its end even after a match, so that a tie is reported and not
        // settled by order. A "Door" at depth 1 wins over one at depth 2, but two at depth 1
        // throw.
        for (GameObject* object : level) {
            for (Transform* child : object->transform().children()) below.push_back(&child->gameObject());
            if (object->name() != name) continue;
            if (found)
                throw ContentError(where, fmt::format("'{}' could be {} or {}", name, found->path(), object->path()));
            found = object;
        }
        if (found) return found;
        level = std::move(below);
    }
    return nullptr;
}

}  // namespace

Reader ObjectLoader::AssetReader() {
    return {
        true,
        [](const Json& where, std::string_view path, const Reader::Accepts& accepts,
           std::string_view wanted) -> Object& { return PickOrFail(TemplateAt(path, where), where, accepts, wanted); }};
}

GameObject& ObjectLoader::BuildRoot(std::string_view name, const Json& description) {
    return Build(name, description, nullptr);
}

void ObjectLoader::BuildScene(const Json& description) {
    for (const auto& [key, objects] : MembersOf(description, "a scene")) {
        if (key != "objects") throw ContentError(objects, fmt::format("a scene has 'objects', not '{}'", key));
        for (const auto& [name, object] : MembersOf(objects, "objects by name")) BuildRoot(name, object);
    }
}

GameObject& ObjectLoader::Build(std::string_view name, const Json& description, Transform* parent) {
    GameObject& object = World::Get().NewObject(std::string(name), parent, _target == Target::Template);
    if (parent) {
        // Copied before the object's own keys are read, so that a "layer" key overrides it.
        object._layer = parent->gameObject()._layer;
    } else {
        _roots.push_back(&object);
    }

    for (const auto& [key, value] : MembersOf(description, "an object")) {
        // An empty key is no component; it goes on to SetProperty, which refuses it.
        bool isComponent = !key.empty() && key[0] >= 'A' && key[0] <= 'Z';
        if (isComponent) {
            AddComponent(object, key, value);
        } else if (key != kChildren) {
            SetProperty(object, key, value);
        }
    }
    // Children wait until all other keys are read, since each copies the layer that this object
    // has ended up with. For a null description, find answers end and there are none.
    if (auto children = description.find(kChildren); children != description.end()) {
        for (const auto& [key, child] : MembersOf(*children, "children by name")) Build(key, child, &object._transform);
    }
    return object;
}

void ObjectLoader::SetProperty(GameObject& object, std::string_view key, const Json& value) {
    if (key == "name") return ReadContent(value, object._name);
    if (key == "tag") return ReadContent(value, object._tag);
    // Sets the flag alone. World::PropagateActivity combines it with the parent's state on waking.
    if (key == "active") return ReadContent(value, object._activeSelf);
    if (key == "layer") return object.SetLayer(Layers::Read(value, Reader{.strict = true}));
    if (key == "position") return object._transform.SetLocalPosition(Read<Vec3>(value));
    if (key == "rotation") return object._transform.SetLocalRotation(Read<Quat>(value));
    if (key == "scale") return object._transform.SetLocalScale(Read(value, Vec3(1)));
    throw ContentError(value, fmt::format("an object has no '{}'", key));
}

void ObjectLoader::AddComponent(GameObject& object, std::string_view key, const Json& fields) {
    // "Light#2" gives the type "Light". Without a '#', find answers npos and substr keeps the
    // whole key.
    std::string_view type = key.substr(0, key.find('#'));
    ComponentFactory create = Types().FindComponent(type);
    if (!create) throw ContentError(fields, fmt::format("unknown component '{}'", type));
    _unread.push_back({&object.Attach(create(), create), &fields});
}

void ObjectLoader::ReadFields() {
    GameObject* reading = nullptr;
    Reader reader{.strict = true};
    // Captures `reading` by reference, so one reader serves all components while the loop below
    // moves it to the owner of the current one.
    reader.findReference = [&](const Json& where, std::string_view path, const Reader::Accepts& accepts,
                               std::string_view wanted) -> Object& {
        if (!path.empty()) return PickOrFail(Resolve(*reading, path, where), where, accepts, wanted);
        // An empty path takes the nearest fit on the object itself or an ancestor; siblings and
        // children are not looked at.
        for (GameObject* object = reading; object; object = ParentOf(*object)) {
            if (Object* picked = Pick(*object, accepts)) return *picked;
        }
        throw ContentError(where, fmt::format("neither {} nor anything above it has {}", reading->path(), wanted));
    };

    // The list is emptied before the loop, so a second call does not read the same components
    // again.
    for (auto [component, fields] : std::exchange(_unread, {})) {
        reading = &component->gameObject();
        Description(*component).Read(*fields, reader, [](std::string_view key) { return key == kEnabled; });
        // "enabled" is kept in the component itself and not among its described fields, hence the
        // predicate above and this separate read.
        if (auto enabled = fields->find(kEnabled); enabled != fields->end()) ReadContent(*enabled, component->_enabled);
    }
}

GameObject& ObjectLoader::Resolve(GameObject& from, std::string_view path, const Json& where) const {
    if (path.starts_with(kTemplateMark)) return TemplateAt(path, where);

    GameObject* at = &from;
    bool first = true;
    // Only the first name may be searched for widely; later ones must be direct children. From
    // Lamp inside Room, "Door/Handle" tries Lamp's children, then FindNearest, while "../Door" and
    // "./Door" accept only a child of Room or of Lamp, because the dots use up `first`. A ".."
    // above a root leaves null and throws.
    for (const std::string& name : Split(path, "/")) {
        if (name == "..") {
            at = ParentOf(*at);
        } else if (name != ".") {
            Ref<Transform> child = at->transform().Find(name);
            at = child ? &child->gameObject() : first ? FindNearest(*at, name, where) : nullptr;
        }
        if (!at) throw ContentError(where, fmt::format("there is no object '{}' near {}", path, from.path()));
        first = false;
    }
    return *at;
}

// Each scope includes the object itself, so the name may also be that of an ancestor. The final
// search starts from all roots of this loader at once, where two equally deep matches throw; roots
// made by another loader are not among them.
GameObject* ObjectLoader::FindNearest(GameObject& from, std::string_view name, const Json& where) const {
    for (GameObject* scope = &from; scope; scope = ParentOf(*scope)) {
        if (GameObject* found = FindShallowest({scope}, name, where)) return found;
    }
    return FindShallowest(_roots, name, where);
}

}  // namespace glitzway::engine
