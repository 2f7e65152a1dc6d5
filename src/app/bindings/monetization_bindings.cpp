#include "app/bindings/layer_bindings.h"

namespace glitzway::app {
namespace {

class MonetizationLayer : public LayerBindings {};

}  // namespace

const LayerBindings& MonetizationBindings() {
    static const MonetizationLayer layer;
    return layer;
}

}  // namespace glitzway::app
