/*
 * Applies or undoes one change to a model, remembering which of the two holds.
 */
#include "runner/player/mesh_modifier.h"

#include <utility>

#include "engine/graphics/material.h"
#include "engine/graphics/mesh_renderer.h"

namespace glitzway::runner {

void MeshModifier::Describe(engine::Fields& fields) {
    fields("type", _type);
    fields("sceneObject", _sceneObject);
    fields("renderer", _renderer);
    fields("modifiedMaterial", _modifiedMaterial);
}

void MeshModifier::Apply(bool modified) {
    // Without this, a second `Modify` would store the modified material as the one to restore.
    if (std::exchange(_isModified, modified) == modified) return;
    if (_type != Type::Change) {
        // `Show` is active while modified, `Hide` while reverted.
        _sceneObject->SetActive(modified == (_type == Type::Show));
    } else if (modified) {
        // Reverting does not deactivate the object again.
        _sceneObject->SetActive(true);
        _cachedMaterial = std::exchange(_renderer->material, _modifiedMaterial);
    } else {
        _renderer->material = _cachedMaterial;
    }
}

}  // namespace glitzway::runner
