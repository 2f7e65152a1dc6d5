#include "app/bindings/layer_bindings.h"

namespace glitzway::app {
namespace {

class DataLayer : public LayerBindings {};

}  // namespace

const LayerBindings& DataBindings() {
    static const DataLayer layer;
    return layer;
}

}  // namespace glitzway::app
