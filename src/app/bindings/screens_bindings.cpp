#include "app/bindings/layer_bindings.h"

namespace glitzway::app {
namespace {

class ScreensLayer : public LayerBindings {};

}  // namespace

const LayerBindings& ScreensBindings() {
    static const ScreensLayer layer;
    return layer;
}

}  // namespace glitzway::app
