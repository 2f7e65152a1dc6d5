/*
 * Keeps a list of cameras with a shown flag each, and a stack of copies of that list. Activate
 * pushes a copy, hides the listed cameras and adds the overlay's own; Deactivate takes those out
 * and applies the top copy. Nested overlays must therefore close in the reverse of the order in
 * which they opened.
 */
#include "presentation/widgets/cam_depth_controller.h"

namespace glitzway::presentation {

void CamDepthController::Subscribe(engine::Camera& camera) {
    _permaCams.push_back({camera, camera.gameObject().activeInHierarchy()});
}

void CamDepthController::Unsubscribe(const engine::Ref<engine::Camera>& camera) {
    std::erase_if(_permaCams, [&](const CamDepthData& each) { return each.camera == camera; });
}

void CamDepthController::Activate(const Cameras& cameras) {
    // The flags copied here date from Subscribe or the last UpdateStates, so a camera toggled
    // since then comes back in its older state.
    SaveState();
    for (const CamDepthData& each : _permaCams) {
        engine::SetActive(each.camera, false);
    }
    for (const engine::Ref<engine::Camera>& camera : cameras) Subscribe(*camera);
}

void CamDepthController::Deactivate(const Cameras& cameras) {
    for (const engine::Ref<engine::Camera>& camera : cameras) Unsubscribe(camera);
    LoadState();
}

void CamDepthController::LoadState() {
    if (_savedStates.empty()) return engine::LogError("couldnt load stuff");
    // Clears out entries whose reference has become empty.
    Unsubscribe(nullptr);
    for (const CamDepthData& saved : _savedStates.back()) {
        if (!saved.camera) continue;
        saved.camera->gameObject().SetActive(saved.active);
        for (CamDepthData& live : _permaCams) {
            if (live.camera == saved.camera) live.active = saved.active;
        }
    }
    _savedStates.pop_back();
}

void CamDepthController::UpdateStates() {
    for (CamDepthData& each : _permaCams) each.active = each.camera && each.camera->gameObject().activeInHierarchy();
}

void CamDepthSubscriber::Start() {
    if (CamDepthController::instance) CamDepthController::instance->Subscribe(*GetComponent<engine::Camera>());
    engine::Destroy(this);
}

}  // namespace glitzway::presentation
