#include "runner/world/distant_model.h"

#include <cmath>
#include <optional>

#include "engine/base/statics.h"
#include "engine/base/time.h"
#include "engine/graphics/camera.h"
#include "engine/scene/transform.h"
#include "engine/types/fields.h"
#include "runner/world/road_ahead.h"

namespace glitzway::runner {
namespace {

/// Where the main camera stood as the first model of the frame asked: a hundred models need not each look for it. A
/// jump is a move faster than anything on the road closes on the lens, or to another camera.
struct Lens {
    int frame = -1;
    engine::Ref<engine::Camera> camera;
    engine::Vec3 position{0};
    int jumps = 0;
};

const Lens& LensNow() {
    Lens& lens = engine::Static<Lens>();
    const int frame = engine::Time::frameCount();
    if (lens.frame != frame) {
        const engine::Ref<engine::Camera> camera = engine::Camera::main();
        const engine::Vec3 position = camera ? camera->transform().position() : engine::Vec3(0);
        const float most = RoadAhead::kMostClosingSpeed * engine::Time::unscaledDeltaTime();
        if (camera != lens.camera || lens.frame != frame - 1 || glm::distance(position, lens.position) > most)
            ++lens.jumps;
        lens.frame = frame;
        lens.camera = camera;
        lens.position = position;
    }
    return lens;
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
    const float now = engine::Time::unscaledTime();
    const Lens& lens = LensNow();
    if (now < _nextLook && lens.jumps == _jumpsSeen) return;
    const float distance = lens.camera ? glm::distance(transform().position(), lens.position) : 0;
    _renderer->mesh = distance > _distance ? _far : _near;
    _nextLook = now + std::abs(distance - _distance) / RoadAhead::kMostClosingSpeed;
    _jumpsSeen = lens.jumps;
}

}  // namespace glitzway::runner
