#pragma once

#include "core/views/game_view.h"
#include "engine/ui/widgets/toggle.h"
#include "monetization/analytics/delta_dna_manager_events.h"
#include "monetization/rate_us/i_rate_us_service.h"
#include "monetization/rate_us/rate_us_state_model.h"
#include "presentation/back_key/back_button_manager.h"

namespace glitzway::screens {

/// The rating prompt: it hands the player's answer to the rating service and keeps the never-ask choice. Its
/// buttons do not close it; the template wires each to `RateUsClose.Kill` as well.
class RateUsPanel : public core::GameView {
public:
    void Describe(engine::Fields& fields) override;
    void Inject(engine::Injector& inject) override;
    void Start() override;
    void OnDestroy() override;

    void OnRateUsClicked();
    void OnLaterClicked() { Decline(monetization::RateUsDialogResult::Later); }
    void OnClose() { Decline(monetization::RateUsDialogResult::Close); }
    /// The back key closes the prompt without an answer to the service, and stores nothing.
    bool HideAndRemoveRateUs();

private:
    void Decline(monetization::RateUsDialogResult result);
    std::string DeclineStatus() const;
    bool neverShow() const { return _neverShowToggle && _neverShowToggle->isOn(); }
    void StoreNeverShow() const;

    engine::Injected<monetization::IRateUsService> _rateUsService;
    engine::Injected<monetization::RateUsStateModel> _rateUsModel;
    engine::Injected<presentation::BackButtonManager> _backClick;
    engine::Injected<monetization::DeltaDNAManagerEvents> _eventLog;
    engine::Ref<engine::Toggle> _neverShowToggle;
};

/// Fades its panel away once a button has been pressed, over as long as the press takes to show.
class RateUsClose : public engine::Behaviour {
public:
    void Describe(engine::Fields& fields) override;
    void Kill();

    static constexpr float kDelay = 0.3f;
};

}  // namespace glitzway::screens
