#include "app/bindings/layer_bindings.h"

namespace glitzway::app {
namespace {

class RunnerLayer : public LayerBindings {};

}  // namespace

const LayerBindings& RunnerBindings() {
    static const RunnerLayer layer;
    return layer;
}

}  // namespace glitzway::app
