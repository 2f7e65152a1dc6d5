#pragma once

#include <memory>

#include "engine/graphics/mesh.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/scene/behaviour.h"

namespace glitzway::runner {

/// Shows a plainer model while its object is far from the main camera. A run has a hundred coins in view at once, and
/// beyond a few tiles nobody can tell a coin of ten sides from one of six. It looks again only once the lens could have
/// crossed the distance, or has jumped.
class DistantModel final : public engine::Behaviour {
public:
    void Describe(engine::Fields& fields) override;
    void Start() override;
    void OnEnable() override { _nextLook = 0; }
    void LateUpdate() override;

private:
    std::shared_ptr<engine::Mesh> _far;
    /// From the camera, beyond which the plainer model shows.
    float _distance = 18;
    std::shared_ptr<engine::Mesh> _near;
    engine::Ref<engine::MeshRenderer> _renderer;
    /// In unscaled seconds, and the lens's jumps as of the last look.
    float _nextLook = 0;
    int _jumpsSeen = 0;
};

}  // namespace glitzway::runner
