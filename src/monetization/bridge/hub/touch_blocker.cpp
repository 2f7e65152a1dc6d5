/*
 * Blocks pointer input by clearing camera event masks and switching off canvas groups, after
 * noting their earlier values in two lists. Unblocking writes the values back and empties the
 * lists. The scene's structure version, noted at each block, tells when another pass is due.
 */
#include "monetization/bridge/hub/touch_blocker.h"

#include <algorithm>

#include "engine/graphics/camera.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"

namespace glitzway::monetization {

using namespace engine;

void TouchBlocker::Block() {
    BlockCameras();
    BlockCanvases();
    _blockedStructure = World::Get().structureVersion();
}

void TouchBlocker::BlockCameras() {
    for (const Ref<Camera>& camera : Camera::all()) {
        // Only the first pass saves the mask; a repeated one would save the cleared mask and lose
        // the game's.
        if (std::ranges::count(_cameras, camera, &BlockedCamera::camera) == 0) {
            _cameras.push_back({camera, camera->eventMask});
        }
        camera->eventMask = LayerMask();
    }
}

void TouchBlocker::BlockCanvases() {
    for (const Ref<Canvas>& canvas : Canvas::All()) {
        // Asked before the group is added, since afterwards each canvas has one.
        const bool added = !canvas->GetComponent<CanvasGroup>();
        const Ref<CanvasGroup> group = canvas->gameObject().GetOrAddComponent<CanvasGroup>();
        if (std::ranges::count(_groups, group, &BlockedGroup::group) == 0) {
            _groups.push_back({group, added, group->interactable(), group->blocksRaycasts()});
        }
        group->SetInteractable(false);
        group->SetBlocksRaycasts(false);
    }
}

void TouchBlocker::Unblock() {
    _blockedStructure.reset();
    for (const BlockedGroup& blocked : std::exchange(_groups, {})) {
        // The group may have been destroyed while touches were blocked.
        if (!blocked.group) continue;
        blocked.group->SetInteractable(blocked.interactable);
        blocked.group->SetBlocksRaycasts(blocked.blocksRaycasts);
        // At once, or a block later in this frame would take it for one of the game's.
        if (blocked.added) DestroyImmediate(blocked.group);
    }
    for (const BlockedCamera& blocked : std::exchange(_cameras, {})) {
        if (blocked.camera) blocked.camera->eventMask = blocked.eventMask;
    }
}

bool TouchBlocker::isStale() const {
    return _blockedStructure && _blockedStructure != World::Get().structureVersion();
}

}  // namespace glitzway::monetization
