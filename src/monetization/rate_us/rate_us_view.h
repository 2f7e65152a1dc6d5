#pragma once

#include "core/views/game_view.h"
#include "engine/injection/command.h"
#include "engine/ui/widgets/toggle.h"
#include "monetization/rate_us/i_rate_us_service.h"

namespace glitzway::presentation {
class IModalityManager;
}

namespace glitzway::monetization {

class RateUsStateModel;

/// The framework's rating dialog. Its handlers report the answer; the template closes the modal.
class RateUsView : public core::MainView {
public:
    void Describe(engine::Fields& fields) override;
    void Inject(engine::Injector& inject) override;
    void Start() override;

private:
    /// Rating always ends the asking.
    void OnRate() { _rateUsService->DialogResultEvent(RateUsDialogResult::Rate, true); }
    void OnLater() { _rateUsService->DialogResultEvent(RateUsDialogResult::Later, _neverShowToggle->isOn()); }
    void OnClose() { _rateUsService->DialogResultEvent(RateUsDialogResult::Close, _neverShowToggle->isOn()); }

    engine::Injected<IRateUsService> _rateUsService;
    engine::Injected<RateUsStateModel> _rateUsModel;
    engine::Ref<engine::Toggle> _neverShowToggle;
};

/// Opens that dialog, if it is time to ask.
class ShowRateUsCommand : public engine::Command {
public:
    void Inject(engine::Injector& inject) override;
    void Execute() override;

private:
    engine::Injected<presentation::IModalityManager> _modalityManager;
    engine::Injected<IRateUsService> _rateUsService;
};

}  // namespace glitzway::monetization
