#include "runner/world/distant_model.h"

#include <optional>

#include "engine/base/statics.h"
#include "engine/base/time.h"
#include "engine/graphics/camera.h"
#include "engine/scene/transform.h"
#include "engine/types/fields.h"

namespace glitzway::runner {
namespace {

/// Where the main camera stood as the first model of the frame asked: a hundred models need not each look for it.
struct Lens {
    int frame = -1;
    std::optional<engine::Vec3> position;
};

std::optional<engine::Vec3> LensPosition() {
    Lens& lens = engine::Static<Lens>();
    if (lens.frame != engine::Time::frameCount()) {
        lens.frame = engine::Time::frameCount();
        const engine::Ref<engine::Camera> camera = engine::Camera::main();
        lens.position = camera ? std::optional(camera->transform().position()) : std::nullopt;
    }
    return lens.position;
}

}  // namespace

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
    const std::optional<engine::Vec3> lens = LensPosition();
    const engine::Vec3 offset = lens ? transform().position() - *lens : engine::Vec3();
    _renderer->mesh = glm::dot(offset, offset) > _distance * _distance ? _far : _near;
}

}  // namespace glitzway::runner
