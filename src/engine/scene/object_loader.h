#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/game_object.h"

namespace glitzway::engine {

/// Builds sleeping objects from their descriptions, strictly: a mistake throws `ContentError`.
///
/// An object is a JSON object. Its lower-case keys are `name`, `active`, `tag`, `layer`, `position`, `rotation`,
/// `scale` and `children` (by name). Capitalised keys are components, in order, with "Type#2" for a second of one type.
///
/// A reference is "@Name" for a template, or a path of names, "." and "..". A path's first name is looked for nearest
/// first: in the object's own subtree, then in its parent's, and so on. A template that is used several times in one
/// scene therefore finds its own parts.
class ObjectLoader {
public:
    enum class Target { Scene, Template };

    explicit ObjectLoader(Target target) : _target(target) {}

    /// For data that is outside any tree and can refer to templates only.
    static Reader AssetReader();

    /// These make objects and components. The descriptions must last until `ReadFields` has run.
    GameObject& BuildRoot(std::string_view name, const Json& description);
    void BuildScene(const Json& description);
    /// Fills in the components, now that all they may refer to exists.
    void ReadFields();

    const std::vector<GameObject*>& roots() const { return _roots; }

private:
    struct Unread {
        Component* component;
        const Json* fields;
    };

    GameObject& Build(std::string_view name, const Json& description, Transform* parent);
    void SetProperty(GameObject& object, std::string_view key, const Json& value);
    void AddComponent(GameObject& object, std::string_view key, const Json& fields);
    GameObject& Resolve(GameObject& from, std::string_view path, const Json& where) const;
    GameObject* FindNearest(GameObject& from, std::string_view name, const Json& where) const;

    Target _target;
    std::vector<GameObject*> _roots;
    std::vector<Unread> _unread;
};

}  // namespace glitzway::engine
