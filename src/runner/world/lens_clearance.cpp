#include "runner/world/lens_clearance.h"

#include "engine/graphics/camera.h"
#include "engine/scene/transform.h"
#include "engine/types/fields.h"

namespace glitzway::runner {

void LensClearance::Describe(engine::Fields& fields) {
    fields("shrinkFrom", _shrinkFrom);
    fields("goneAt", _goneAt);
}

void LensClearance::Awake() {
    _renderer = GetComponent<engine::MeshRenderer>();
    _scale = transform().localScale();
}

void LensClearance::LateUpdate() {
    const engine::Ref<engine::Camera> camera = engine::Camera::main();
    if (!camera) return Show(1);
    const float reach = glm::distance(transform().position(), camera->transform().position());
    const float share = engine::Clamp01((reach - _goneAt) / (_shrinkFrom - _goneAt));
    Show(share * share * (3 - 2 * share));
}

void LensClearance::OnDisable() {
    Show(1);
}

void LensClearance::Show(float share) {
    if (share == _shown) return;
    _shown = share;
    transform().SetLocalScale(_scale * share);
    if (_renderer) _renderer->SetEnabled(share > 0);
}

}  // namespace glitzway::runner
