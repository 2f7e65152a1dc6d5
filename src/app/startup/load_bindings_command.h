#pragma once

#include "data/bindings/kesh_config_model.h"
#include "engine/injection/command.h"

namespace glitzway::app {

/// Binds the providers that the database names, skipping a bad record, and then a Null provider to every optional
/// service that is still unbound. Nobody has to test a service for absence after this.
class LoadBindingsCommand : public engine::Command {
public:
    void Inject(engine::Injector& inject) override { inject(_keshConfigModel); }
    void Execute() override;

private:
    void LoadBinding(const data::BindingData& binding);
    void LoadNullBindings();

    engine::Injected<data::KESHConfigModel> _keshConfigModel;
};

}  // namespace glitzway::app
