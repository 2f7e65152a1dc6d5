#pragma once

#include <memory>

#include "engine/scene/game_object.h"
#include "engine/types/enum_names.h"

namespace glitzway::engine {
class Material;
class MeshRenderer;
}  // namespace glitzway::engine

namespace glitzway::runner {

/// One reversible change to a model: a part hidden, a part shown, or a renderer given another material.
class MeshModifier {
public:
    enum class Type { Hide, Show, Change };
    friend void DescribeEnum(engine::EnumNames<Type>& names) { names.InOrder({"Hide", "Show", "Change"}); }

    void Describe(engine::Fields& fields);

    /// Either is harmless when repeated.
    void Modify() { Apply(true); }
    void Revert() { Apply(false); }

private:
    void Apply(bool modified);

    Type _type = Type::Hide;
    engine::Ref<engine::GameObject> _sceneObject;
    engine::Ref<engine::MeshRenderer> _renderer;
    std::shared_ptr<engine::Material> _modifiedMaterial;
    std::shared_ptr<engine::Material> _cachedMaterial;
    bool _isModified = false;
};

}  // namespace glitzway::runner
