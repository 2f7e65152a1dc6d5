#include "app/bindings/layer_bindings.h"

namespace glitzway::app {
namespace {

class DevtoolsLayer : public LayerBindings {};

}  // namespace

const LayerBindings& DevtoolsBindings() {
    static const DevtoolsLayer layer;
    return layer;
}

}  // namespace glitzway::app
