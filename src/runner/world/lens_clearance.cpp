#include "runner/world/lens_clearance.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/base/statics.h"
#include "engine/scene/transform.h"
#include "engine/types/fields.h"

namespace glitzway::runner {
namespace {

/// The models with a clearance, while they are in play.
struct InPlay {
    std::vector<engine::Ref<LensClearance>> models;
};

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
    engine::Static<InPlay>().models.emplace_back(this);
}

void LensClearance::OnDisable() {
    std::vector<engine::Ref<LensClearance>>& models = engine::Static<InPlay>().models;
    if (const auto found = std::ranges::find(models, engine::Ref(this)); found != models.end()) {
        *found = models.back();
        models.pop_back();
    }
    Show(1);
}

void LensClearance::Judge(const engine::Vec3& lens) {
    // Most are far ahead: they keep their size without a square root.
    const engine::Vec3 apart = transform().position() - lens;
    const float reachSquared = glm::dot(apart, apart);
    if (reachSquared >= _shrinkFrom * _shrinkFrom) return Show(1);
    const float share = engine::Clamp01((std::sqrt(reachSquared) - _goneAt) / (_shrinkFrom - _goneAt));
    Show(share * share * (3 - 2 * share));
}

void LensClearance::Show(float share) {
    if (share == _shown) return;
    _shown = share;
    transform().SetLocalScale(_scale * share);
    if (_renderer) _renderer->SetEnabled(share > 0);
}

void LensKeeper::LateUpdate() {
    const engine::Vec3 lens = transform().position();
    for (const engine::Ref<LensClearance>& model : engine::Static<InPlay>().models) model->Judge(lens);
}

}  // namespace glitzway::runner
