#pragma once

#include "core/views/game_view.h"
#include "engine/ui/text/text.h"
#include "monetization/energy/energy_system_service.h"

namespace glitzway::monetization {

/// Shows the player's energy and the countdown to the next unit. It is this countdown that keeps the energy charging.
class EnergyCounterView : public core::MainView {
public:
    void Describe(engine::Fields& fields) override;
    void Inject(engine::Injector& inject) override;
    void OnEnable() override;
    void OnDisable() override { StopAllCoroutines(); }

private:
    using Icons = std::vector<engine::Ref<engine::GameObject>>;

    void AddListeners() override;
    void UpdateDisplay();
    engine::Coroutine CountDown();

    engine::Injected<EnergySystemService> _energy;
    engine::Injected<EnergyChargeCompleteSignal> _energyChargeCompleteSignal;
    engine::Injected<EnergyConsumedCompleteSignal> _energyConsumedCompleteSignal;

    Icons _partialEnergyList;
    Icons _fullEnergyList;
    Icons _emptyEnergyList;
    engine::Ref<engine::Text> _energyCounter;
    engine::Ref<engine::Text> _timerCounter;
};

}  // namespace glitzway::monetization
