#include "runner/world/lens_clearance.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/base/statics.h"
#include "engine/base/time.h"
#include "engine/scene/transform.h"
#include "engine/types/fields.h"
#include "runner/player/player_controller.h"
#include "runner/world/road_ahead.h"

namespace glitzway::runner {
namespace {

/// Up the picture, from above where a jump's coins or a limousine's roof show, to the line of the lens's own height: a
/// model above the first shrinks more and more by the high distances, and above the second by them alone.
constexpr float kHighInThePictureFrom = 0.68f;
constexpr float kHighInThePicture = 0.74f;
/// Across the track from the runner, a model is in its way up to the first, and wholly beside it from the second.
/// Along the runner's lane, it is in its way while it lies further ahead than the third, and out of it once it hangs
/// over the runner's head: high in the picture, the runner is still below it and runs under it, whether the model is
/// a power-up in the air, a jump's coin on a roof or the first coin of a line that a spring is throwing it towards.
constexpr float kInTheRunnersLane = 0.5f;
constexpr float kBesideTheRunner = 0.9f;
constexpr float kStillAhead = 1.5f;
/// The HUD's top band, from the counters down to the coins' pill, lies above this height of the picture; under it a
/// model shows at most so tall a share of the picture, as a coin does from six units off. From further off than the
/// third, not even a power-up shows that big.
constexpr float kUnderTheHud = 0.84f;
constexpr float kTallestUnderTheHud = 0.05f;
/// So far up into the band, a model's middle has dwindled to a speck.
constexpr float kDwindling = 0.06f;
/// What it keeps of its size at the least there: a speck, whose size it can still be judged by.
constexpr float kLeastUnderTheHud = 0.04f;
constexpr float kHudReach = 16;

/// 1 from `from` on, 0 up to `goneAt`, and a smooth step between.
float ShareShown(float reach, float goneAt, float from) {
    const float share = engine::InverseLerp(goneAt, from, reach);
    return share * share * (3 - 2 * share);
}

/// A model with a clearance, while it is in play, and when the lens may first come near enough to matter: most are far
/// ahead, and the keeper need not look at them each frame.
struct InPlay {
    engine::Ref<LensClearance> model;
    float nextLook = 0;
};

std::vector<InPlay>& ModelsInPlay() {
    return engine::Static<std::vector<InPlay>>();
}

}  // namespace

void LensClearance::Describe(engine::Fields& fields) {
    fields("shrinkFrom", _shrinkFrom);
    fields("goneAt", _goneAt);
    fields("highShrinkFrom", _highShrinkFrom);
    fields("highGoneAt", _highGoneAt);
}

void LensClearance::Awake() {
    _renderer = GetComponent<engine::MeshRenderer>();
    _parts = gameObject().GetComponentsInChildren<engine::MeshRenderer>();
    _measured.resize(_parts.size());
    _scale = transform().localScale();
}

void LensClearance::OnEnable() {
    ModelsInPlay().push_back({.model = engine::Ref(this)});
}

void LensClearance::OnDisable() {
    std::vector<InPlay>& models = ModelsInPlay();
    if (const auto found = std::ranges::find(models, engine::Ref(this), &InPlay::model); found != models.end()) {
        *found = models.back();
        models.pop_back();
    }
    Show(1);
}

float LensClearance::Judge(const engine::WorldProjector& lens, const std::optional<engine::Vec3>& runner) {
    const engine::Vec3 place = transform().position();
    const float reach = glm::distance(place, lens.position());
    float share = ShareShown(reach, _goneAt, _shrinkFrom);
    if (reach < _highShrinkFrom) {
        const float aside =
            !runner ? 1
                    : std::max(engine::InverseLerp(kInTheRunnersLane, kBesideTheRunner, std::abs(place.x - runner->x)),
                               engine::InverseLerp(-kStillAhead, 0, runner->z - place.z));
        // Behind the lens, nothing is in its picture.
        const engine::Vec3 seen = lens.ViewportPoint(place);
        const float high =
            seen.z > 0 ? aside * engine::InverseLerp(kHighInThePictureFrom, kHighInThePicture, seen.y) : 0;
        share = std::min(share, engine::Lerp(1.f, ShareShown(reach, _highGoneAt, _highShrinkFrom), high));
    }
    if (reach < kHudReach) share = std::min(share, ShareUnderTheHud(lens));
    Show(share);
    return (reach - std::max({_shrinkFrom, _highShrinkFrom, kHudReach})) / RoadAhead::kMostClosingSpeed;
}

// Judged at the model's full size, which it shrinks from about its middle, so that a model that shrinks keeps shrinking
// rather than drop out of the band and grow back.
float LensClearance::ShareUnderTheHud(const engine::WorldProjector& lens) {
    if (_shown <= 0) return 1;
    const engine::Vec3 middle = transform().position();
    if (_reach > 0 && KeepsItsMeshes()) {
        // Far under the band, or behind the lens where nothing of it is in the picture, it keeps its size.
        const engine::Bounds around{middle, engine::Vec3(_reach)};
        if (lens.ShowsBelow(around, kUnderTheHud) || lens.IsBehind(around)) return 1;
    }
    std::optional<engine::Bounds> box;
    for (std::size_t at = 0; at < _parts.size(); ++at) {
        const engine::MeshRenderer& part = *_parts[at];
        _measured[at] = part.enabled() ? part.mesh.get() : nullptr;
        if (!part.enabled()) continue;
        const engine::Bounds bounds = part.bounds();
        box = box ? engine::Bounds::FromMinMax(glm::min(box->min(), bounds.min()), glm::max(box->max(), bounds.max()))
                  : bounds;
    }
    _reach = 0;
    if (!box) return 1;
    const engine::Bounds full =
        engine::Bounds::FromMinMax(middle + (box->min() - middle) / _shown, middle + (box->max() - middle) / _shown);
    // The parts' boxes lie within the ball about the middle through this box's furthest corner, and stay in it as
    // they turn about the middle: so does the box around them, within the cube around that ball.
    _reach = glm::distance(full.center, middle) + glm::length(full.extents);
    const std::optional<engine::Rect> seen = lens.ViewportRect(full);
    if (!seen) return 1;
    const float low = seen->min().y, high = seen->max().y;
    // Deeper in, it dwindles to a speck: nothing of the world passes over the HUD itself.
    const float height = (low + high) / 2;
    const float tallest =
        kTallestUnderTheHud * (1 - engine::InverseLerp(kUnderTheHud, kUnderTheHud + kDwindling, height));
    const float tall = high - low;
    return high > kUnderTheHud && tall > tallest ? std::max(kLeastUnderTheHud, tallest / tall) : 1;
}

bool LensClearance::KeepsItsMeshes() const {
    for (std::size_t at = 0; at < _parts.size(); ++at) {
        const engine::MeshRenderer& part = *_parts[at];
        if ((part.enabled() ? part.mesh.get() : nullptr) != _measured[at]) return false;
    }
    return true;
}

void LensClearance::Show(float share) {
    if (share == _shown) return;
    _shown = share;
    transform().SetLocalScale(_scale * share);
    if (_renderer) _renderer->SetEnabled(share > 0);
}

void LensKeeper::Awake() {
    _lens = GetComponent<engine::Camera>();
}

void LensKeeper::LateUpdate() {
    const float now = engine::Time::unscaledTime();
    std::optional<engine::Vec3> runner;
    if (PlayerController::player) runner = PlayerController::player->transform().position();
    const engine::WorldProjector lens(*_lens);
    for (InPlay& inPlay : ModelsInPlay()) {
        if (inPlay.nextLook <= now) inPlay.nextLook = now + inPlay.model->Judge(lens, runner);
    }
}

}  // namespace glitzway::runner
