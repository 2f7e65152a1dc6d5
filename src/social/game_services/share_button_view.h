#pragma once

#include "core/views/game_view.h"
#include "social/game_services/share_service.h"

namespace glitzway::data {
class GeneralParameterConfigModel;
}
namespace glitzway::server {
class NetworkCheck;
}

namespace glitzway::social {

/// Shares the game's store link when the device is online; offline it says so.
class ShareButtonView : public core::MainView {
public:
    void Describe(engine::Fields& fields) override;
    void Inject(engine::Injector& inject) override;
    void OnClick();

private:
    engine::Injected<IShareService> _shareService;
    engine::Injected<data::GeneralParameterConfigModel> _parameters;
    engine::Injected<server::NetworkCheck> _networkCheck;
};

}  // namespace glitzway::social
