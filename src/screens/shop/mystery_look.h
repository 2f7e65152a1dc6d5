#pragma once

#include <memory>
#include <vector>

#include "engine/graphics/mesh_renderer.h"

namespace glitzway::screens {

/// Dresses a character's model in one mystery material, for a character not yet owned, and back in its own. The
/// model's own materials are saved once, before the first change.
class MysteryLook : public engine::Behaviour {
public:
    void Describe(engine::Fields& fields) override;

    /// Answers itself, so that a call can follow.
    MysteryLook& InitializeDefaultMaterials();
    void setMysteryPreview();
    /// Needs the saved materials.
    void setNormalPreview();

    const std::vector<engine::Ref<engine::MeshRenderer>>& bodyRenderers() const { return _bodyRenderers; }

private:
    std::shared_ptr<engine::Material> _mysteryMat;
    std::vector<engine::Ref<engine::MeshRenderer>> _bodyRenderers;
    std::vector<std::shared_ptr<engine::Material>> _defaultMaterials;
};

}  // namespace glitzway::screens
