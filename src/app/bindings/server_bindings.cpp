#include "app/bindings/layer_bindings.h"

namespace glitzway::app {
namespace {

class ServerLayer : public LayerBindings {};

}  // namespace

const LayerBindings& ServerBindings() {
    static const ServerLayer layer;
    return layer;
}

}  // namespace glitzway::app
