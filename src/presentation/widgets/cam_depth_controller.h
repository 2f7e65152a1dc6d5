#pragma once

#include <vector>

#include "engine/graphics/camera.h"

namespace glitzway::presentation {

/// Hides the registered cameras while an overlay with cameras of its own is up, and afterwards puts them back as they
/// were. Overlays nest.
class CamDepthController : public engine::Behaviour {
public:
    using Cameras = std::vector<engine::Ref<engine::Camera>>;

    /// The one that woke last.
    inline static engine::Ref<CamDepthController> instance;

    void Awake() override { instance = this; }

    void Subscribe(engine::Camera& camera);
    void Unsubscribe(const engine::Ref<engine::Camera>& camera);
    void Activate(const Cameras& cameras);
    void Deactivate(const Cameras& cameras);

    void SaveState() { _savedStates.push_back(_permaCams); }
    void LoadState();
    /// Takes note of which cameras are showing now.
    void UpdateStates();

private:
    struct CamDepthData {
        engine::Ref<engine::Camera> camera;
        bool active;
    };
    using CamDepthState = std::vector<CamDepthData>;

    CamDepthState _permaCams;
    std::vector<CamDepthState> _savedStates;
};

/// Registers the camera on its object.
class CamDepthSubscriber : public engine::Behaviour {
public:
    void Start() override;
};

}  // namespace glitzway::presentation
