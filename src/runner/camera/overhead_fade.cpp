#include "runner/camera/overhead_fade.h"

#include <algorithm>

#include "engine/graphics/blob_shadow.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/physics/collider.h"
#include "runner/player/player_controller.h"
#include "runner/world/obstacle.h"

namespace glitzway::runner {

namespace {

/// Far enough to hold all that lies between the lens and the runner, who keeps about 3.7 from it.
constexpr float kReach = 4.5f;
/// The fade begins as the runner comes under the front of what it rolls under, and is complete this far past its back:
/// from behind and above, the line from the lens to the runner's middle runs through it as the runner comes out.
constexpr float kFadeEndsPast = 0.1f;
/// Sideways, beyond its edges, where the lens still passes over it.
constexpr float kSideMargin = 0.3f;

/// What fades: the models and their shadows.
engine::Color* ColorOf(engine::Renderer& part) {
    if (auto* model = dynamic_cast<engine::MeshRenderer*>(&part)) return &model->color;
    if (auto* shadow = dynamic_cast<engine::BlobShadow*>(&part)) return &shadow->color;
    return nullptr;
}

/// Eases in and out over 0..1.
float Smooth(float t) {
    return t * t * (3 - 2 * t);
}

}  // namespace

void OverheadFade::LateUpdate() {
    for (Faded& faded : _faded) faded.seen = false;
    // A runner that died under it lies there in full view of what it ran into.
    const engine::Ref<PlayerController> runner = PlayerController::player;
    if (runner && !runner->playerHasState(PlayerState::DEAD)) {
        const engine::Vec3 lens = transform().position();
        const float runnerZ = runner->transform().position().z;
        for (const engine::Ref<Obstacle>& obstacle : Obstacle::Overheads()) {
            const engine::Bounds& box = obstacle->selfCollider().bounds();
            if (glm::distance(box.ClosestPoint(lens), lens) > kReach) continue;
            if (lens.x < box.min().x - kSideMargin || lens.x > box.max().x + kSideMargin) continue;
            const float alpha = 1 - Smooth(engine::InverseLerp(box.min().z, box.max().z + kFadeEndsPast, runnerZ));
            obstacle->gameObject().GetComponentsInChildren(_parts);
            for (const engine::Ref<engine::Renderer>& part : _parts) Fade(*part, alpha);
        }
    }
    RestoreUnseen();
}

void OverheadFade::OnDisable() {
    for (Faded& faded : _faded) faded.seen = false;
    RestoreUnseen();
}

void OverheadFade::Fade(engine::Renderer& part, float alpha) {
    engine::Color* color = ColorOf(part);
    if (!color) return;
    auto known = std::ranges::find_if(_faded, [&](const Faded& faded) { return faded.part.get() == &part; });
    if (known == _faded.end()) {
        if (alpha >= 1) return;
        known = _faded.insert(_faded.end(), {engine::Ref(&part), color->a});
    }
    known->seen = true;
    color->a = known->alpha * alpha;
}

void OverheadFade::RestoreUnseen() {
    std::erase_if(_faded, [](const Faded& faded) {
        if (faded.seen) return false;
        if (faded.part) ColorOf(*faded.part)->a = faded.alpha;
        return true;
    });
}

}  // namespace glitzway::runner
