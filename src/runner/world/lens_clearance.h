#pragma once

#include "engine/graphics/mesh_renderer.h"
#include "engine/scene/behaviour.h"

namespace glitzway::runner {

/// Keeps a model out of the main camera's lens. A coin that the runner passes under, such as the line that a spring
/// cart throws the runner along, goes on towards the lens behind the runner and would fill half the picture: the
/// model shrinks as the lens nears it, and is gone before the lens reaches it. It takes its full size back once the
/// lens has left it, and whenever its object is shown again.
class LensClearance final : public engine::Behaviour {
public:
    void Describe(engine::Fields& fields) override;
    void Awake() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    void Show(float share);

    /// From the lens to the model's middle, where it begins to shrink, and where it is gone.
    float _shrinkFrom = 2.4f;
    float _goneAt = 1.2f;
    engine::Ref<engine::MeshRenderer> _renderer;
    engine::Vec3 _scale{1};
    float _shown = 1;
};

}  // namespace glitzway::runner
