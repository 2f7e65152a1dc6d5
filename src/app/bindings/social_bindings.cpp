#include "app/bindings/layer_bindings.h"

namespace glitzway::app {
namespace {

class SocialLayer : public LayerBindings {};

}  // namespace

const LayerBindings& SocialBindings() {
    static const SocialLayer layer;
    return layer;
}

}  // namespace glitzway::app
