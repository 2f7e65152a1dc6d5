#include "runner/world/distant_model.h"

#include "engine/graphics/camera.h"
#include "engine/scene/transform.h"
#include "engine/types/fields.h"

namespace glitzway::runner {

void DistantModel::Describe(engine::Fields& fields) {
    fields("far", _far);
    fields("distance", _distance);
}

void DistantModel::Start() {
    _renderer = GetComponent<engine::MeshRenderer>();
    if (_renderer) _near = _renderer->mesh;
}

void DistantModel::LateUpdate() {
    if (!_renderer || !_far) return;
    const engine::Ref<engine::Camera> camera = engine::Camera::main();
    const engine::Vec3 offset = camera ? transform().position() - camera->transform().position() : engine::Vec3();
    _renderer->mesh = glm::dot(offset, offset) > _distance * _distance ? _far : _near;
}

}  // namespace glitzway::runner
