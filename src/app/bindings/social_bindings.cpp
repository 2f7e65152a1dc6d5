#include "app/bindings/layer_bindings.h"
#include "social/game_services/i_social_service.h"

namespace glitzway::app {
namespace {

class SocialLayer : public LayerBindings {
    void LoadNullBindings(engine::InjectionBinder& binder) const override {
        LoadNullProvider<social::ISocialService, social::NullSocialProvider>(binder);
    }
};

}  // namespace

const LayerBindings& SocialBindings() {
    static const SocialLayer layer;
    return layer;
}

}  // namespace glitzway::app
