#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/base/object.h"
#include "engine/scene/layers.h"

namespace glitzway::engine {
class Camera;
class CanvasGroup;
}  // namespace glitzway::engine

namespace glitzway::monetization {

/// Takes every camera and canvas of the game out of the pointer's reach, and later puts each back as it was.
class TouchBlocker {
public:
    /// May be repeated, to catch what has appeared since.
    void Block();
    void Unblock();
    /// Whether it is blocking, and the scene has changed since it last did so.
    bool isStale() const;

private:
    struct BlockedCamera {
        engine::Ref<engine::Camera> camera;
        engine::LayerMask eventMask;
    };

    struct BlockedGroup {
        engine::Ref<engine::CanvasGroup> group;
        bool added;
        bool interactable;
        bool blocksRaycasts;
    };

    void BlockCameras();
    void BlockCanvases();

    std::vector<BlockedCamera> _cameras;
    std::vector<BlockedGroup> _groups;
    std::optional<std::uint64_t> _blockedStructure;
};

}  // namespace glitzway::monetization
