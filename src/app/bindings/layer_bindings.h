#pragma once

#include <array>

#include "app/bindings/wiring.h"

namespace glitzway::core {
class KernelServices;
}

namespace glitzway::app {

/// All that one layer of the game contributes to the application, in the order in which it is asked for.
class LayerBindings {
public:
    virtual ~LayerBindings() = default;

    /// The components and assets that content can name, and the classes that the "Bindings" row of the database can.
    virtual void RegisterTypes(engine::TypeRegistry& /*types*/) const {}
    virtual void DeclareKernelServices(core::KernelServices& /*services*/) const {}
    virtual void BindMainContext(Wiring& /*main*/) const {}
    virtual void BindGameContext(Wiring& /*game*/) const {}
};

const LayerBindings& CoreBindings();
const LayerBindings& DataBindings();
const LayerBindings& PresentationBindings();
const LayerBindings& ServerBindings();
const LayerBindings& MonetizationBindings();
const LayerBindings& StoreBindings();
const LayerBindings& SocialBindings();
const LayerBindings& RunnerBindings();
const LayerBindings& ScreensBindings();
const LayerBindings& DevtoolsBindings();

/// Lowest first.
inline std::array<const LayerBindings*, 10> AllLayers() {
    return {&CoreBindings(),  &DataBindings(),   &PresentationBindings(), &ServerBindings(),  &MonetizationBindings(),
            &StoreBindings(), &SocialBindings(), &RunnerBindings(),       &ScreensBindings(), &DevtoolsBindings()};
}

}  // namespace glitzway::app
