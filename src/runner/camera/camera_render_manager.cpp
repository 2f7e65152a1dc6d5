/*
 * Keeps at most one camera per type in a shared static map, which subscribing fills and the two
 * switches walk to set the cameras' objects active or inactive.
 */
#include "runner/camera/camera_render_manager.h"

#include <map>

#include "engine/base/statics.h"

namespace glitzway::runner {

namespace CameraRenderManager {
namespace {

struct MainCameras {
    std::map<Type, engine::Ref<engine::Camera>> byType;
};

void ShowAll(bool shown) {
    for (const auto& [type, camera] : engine::Static<MainCameras>().byType) {
        // A destroyed camera leaves its entry behind, empty.
        if (camera) camera->gameObject().SetActive(shown);
    }
}

}  // namespace

void CameraSubscribe(engine::Camera& camera, Type type) {
    engine::Static<MainCameras>().byType[type] = camera;
}

void Activate() {
    ShowAll(true);
}

void Deactivate() {
    ShowAll(false);
}

}  // namespace CameraRenderManager

}  // namespace glitzway::runner
