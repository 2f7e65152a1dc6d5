#pragma once

#include <functional>
#include <string>

#include "engine/base/date_time.h"
#include "engine/injection/injector.h"

namespace glitzway::data {
class CurrencyStateModel;
class GeneralParameterConfigModel;
class ServerTime;
}  // namespace glitzway::data

namespace glitzway::monetization {

class EnergyStateModel;

struct EnergyChargeCompleteSignal : engine::Signal<> {};
struct EnergyConsumedCompleteSignal : engine::Signal<> {};

/// A currency that refills by one unit each period, up to a maximum. It has no timer: time is turned into energy
/// whenever somebody asks for the countdown.
class EnergySystemService : public engine::Injectable {
public:
    using Stringfier = std::function<std::string(int secondsLeft)>;

    void Inject(engine::Injector& inject) override;
    void PostConstruct() override { AdjustForShiftInServerTime(); }

    /// A new player is given the maximum by the first call.
    int EnergyAmount();
    bool IsEnergyEmpty() { return EnergyAmount() == 0; }
    /// An overcharge is not full.
    bool IsEnergyFull() { return EnergyAmount() == MaxEnergy(); }
    bool IsEnergyPartial() { return !IsEnergyFull() && !IsEnergyEmpty(); }
    int MaxEnergy() const;
    /// The period, in seconds.
    int MaxCooldownTimer() const;

    /// Takes nothing when there is less.
    void ConsumeEnergy(int energyToConsume);
    /// Restarts the period. The first charge of an installation adds nothing.
    void ChargeEnergy(int energyToCharge, bool allowOvercharge);
    /// Charges the whole periods that have passed, and drops the remainder.
    std::string TimeLeftUntilNextCharge(const Stringfier& format = {});
    /// As in "4:59".
    static std::string DefaultTimeUntilNextChargeStringfier(int secondsLeft);

private:
    void AdjustForShiftInServerTime();
    engine::DateTime LastCharge() const;
    void SetLastCharge(engine::DateTime time);
    engine::TimeSpan TimeSinceLastCharge() const;

    engine::Injected<data::CurrencyStateModel> _currency;
    engine::Injected<EnergyStateModel> _energyStateModel;
    engine::Injected<EnergyChargeCompleteSignal> _energyChargeCompleteSignal;
    engine::Injected<EnergyConsumedCompleteSignal> _energyConsumedCompleteSignal;
    engine::Injected<data::GeneralParameterConfigModel> _parameters;
    engine::Injected<data::ServerTime> _serverTime;
};

}  // namespace glitzway::monetization
