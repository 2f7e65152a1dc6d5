#include "app/bindings/layer_bindings.h"

namespace glitzway::app {
namespace {

class PresentationLayer : public LayerBindings {};

}  // namespace

const LayerBindings& PresentationBindings() {
    static const PresentationLayer layer;
    return layer;
}

}  // namespace glitzway::app
