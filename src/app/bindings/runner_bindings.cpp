#include "app/bindings/layer_bindings.h"
#include "runner/track/track_types.h"

namespace glitzway::app {
namespace {

class RunnerLayer : public LayerBindings {
public:
    void RegisterTypes(engine::TypeRegistry& types) const override { runner::RegisterTrackTypes(types); }
};

}  // namespace

const LayerBindings& RunnerBindings() {
    static const RunnerLayer layer;
    return layer;
}

}  // namespace glitzway::app
