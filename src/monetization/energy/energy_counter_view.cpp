#include "monetization/energy/energy_counter_view.h"

namespace glitzway::monetization {
namespace {

constexpr const char* kFull = "Full";
/// The refill timer shows whole seconds.
constexpr float kTickSeconds = 1;

void SetActive(const std::vector<engine::Ref<engine::GameObject>>& icons, bool active) {
    for (const auto& icon : icons) icon->SetActive(active);
}

}  // namespace

void EnergyCounterView::Describe(engine::Fields& fields) {
    fields("partialEnergyList", _partialEnergyList);
    fields("fullEnergyList", _fullEnergyList);
    fields("emptyEnergyList", _emptyEnergyList);
    fields("energyCounter", _energyCounter);
    fields("timerCounter", _timerCounter);
}

void EnergyCounterView::Inject(engine::Injector& inject) {
    MainView::Inject(inject);
    inject(_energy, _energyChargeCompleteSignal, _energyConsumedCompleteSignal);
}

void EnergyCounterView::AddListeners() {
    _energyChargeCompleteSignal->AddListener({this, &EnergyCounterView::UpdateDisplay});
    _energyConsumedCompleteSignal->AddListener({this, &EnergyCounterView::UpdateDisplay});
}

void EnergyCounterView::OnEnable() {
    if (!_energy) return;
    logger->Log(Tag(), "OnEnable - Updating UI & Restarting counter");
    UpdateDisplay();
    StartCoroutine(CountDown());
}

void EnergyCounterView::UpdateDisplay() {
    const bool full = _energy->IsEnergyFull();
    _energyCounter->SetText(std::to_string(_energy->EnergyAmount()));
    if (full) _timerCounter->SetText(kFull);
    SetActive(_fullEnergyList, full);
    SetActive(_partialEnergyList, _energy->IsEnergyPartial());
    SetActive(_emptyEnergyList, !full && _energy->IsEnergyEmpty());
}

engine::Coroutine EnergyCounterView::CountDown() {
    while (_energy) {
        _timerCounter->SetText(_energy->IsEnergyFull() ? kFull : _energy->TimeLeftUntilNextCharge());
        co_yield engine::Seconds{kTickSeconds};
    }
}

}  // namespace glitzway::monetization
