#include "runner/world/lens_clearance.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/base/statics.h"
#include "engine/base/time.h"
#include "engine/scene/transform.h"
#include "engine/types/fields.h"

namespace glitzway::runner {
namespace {

/// Faster than the lens and a model ever close on each other: three times a run's top speed, in real seconds, so that
/// a slowed clock only makes it surer.
constexpr float kMostClosingSpeed = 40;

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
}

void LensClearance::Awake() {
    _renderer = GetComponent<engine::MeshRenderer>();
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

float LensClearance::Judge(const engine::Vec3& lens) {
    const float reach = glm::distance(transform().position(), lens);
    const float share = engine::Clamp01((reach - _goneAt) / (_shrinkFrom - _goneAt));
    Show(share * share * (3 - 2 * share));
    return (reach - _shrinkFrom) / kMostClosingSpeed;
}

void LensClearance::Show(float share) {
    if (share == _shown) return;
    _shown = share;
    transform().SetLocalScale(_scale * share);
    if (_renderer) _renderer->SetEnabled(share > 0);
}

void LensKeeper::LateUpdate() {
    const engine::Vec3 lens = transform().position();
    const float now = engine::Time::unscaledTime();
    for (InPlay& inPlay : ModelsInPlay()) {
        if (inPlay.nextLook <= now) inPlay.nextLook = now + inPlay.model->Judge(lens);
    }
}

}  // namespace glitzway::runner
