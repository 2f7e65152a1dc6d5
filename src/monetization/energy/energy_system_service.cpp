#include "monetization/energy/energy_system_service.h"

#include <climits>

#include "data/clock/server_time.h"
#include "data/database/unit_of_work.h"
#include "data/economy/currency_state_model.h"
#include "data/parameters/general_parameter_config_model.h"
#include "engine/base/text.h"
#include "engine/storage/preferences.h"
#include "monetization/energy/energy_state_model.h"

namespace glitzway::monetization {
namespace {

using data::ServerTime;
using engine::TimeSpan;

constexpr data::CurrenciesType kEnergy = data::CurrenciesType::energy;
constexpr std::string_view kTag = "<color=green>EnergySystemService</color>";
constexpr std::string_view kHasChargedKey = "firstTimer";
constexpr int kDefaultRechargeSeconds = 300;
/// A longer gap since the last charge means that the clock jumped.
constexpr double kClockShiftDays = 365;

void Log(std::string_view message) {
    engine::Console().Log(kTag, message);
}

int WholeSeconds(TimeSpan span) {
    // Half the range, so that a period can still be added to it.
    return static_cast<int>(std::clamp<double>(span.totalSeconds(), INT_MIN / 2, INT_MAX));
}

}  // namespace

void EnergySystemService::Inject(engine::Injector& inject) {
    inject(_currency, _energyStateModel, _energyChargeCompleteSignal, _energyConsumedCompleteSignal, _parameters,
           _serverTime);
}

int EnergySystemService::MaxEnergy() const {
    return _parameters->GetInt("EnergySystemMaxCharge", 0);
}

int EnergySystemService::MaxCooldownTimer() const {
    return engine::ParseInt(_parameters->GetString("EnergySystemRechargeTime", "")).value_or(kDefaultRechargeSeconds);
}

int EnergySystemService::EnergyAmount() {
    if (const std::optional<data::GameElementData> energy = _currency->GetCurrency(kEnergy)) return energy->value;
    data::UnitOfWork work(*_currency);
    _currency->IncreaseCurrency(kEnergy, MaxEnergy());
    _energyChargeCompleteSignal->Dispatch();
    return MaxEnergy();
}

void EnergySystemService::ConsumeEnergy(int energyToConsume) {
    if (_currency->GetCurrencyAmount(kEnergy) < energyToConsume) return;
    data::UnitOfWork work(*_currency);
    _currency->DecreaseCurrency(kEnergy, energyToConsume);
    Log(fmt::format("Consuming energy by {}", energyToConsume));
    _energyConsumedCompleteSignal->Dispatch();
}

void EnergySystemService::ChargeEnergy(int energyToCharge, bool allowOvercharge) {
    if (IsEnergyFull()) return Log("Energy full - skipping charge");
    data::UnitOfWork work(*_currency);
    if (!allowOvercharge) energyToCharge = std::min(energyToCharge, MaxEnergy() - EnergyAmount());
    energyToCharge = std::max(energyToCharge, 0);
    SetLastCharge(_serverTime->GetLocalTime());

    if (!engine::Preferences::HasKey(kHasChargedKey)) {
        engine::Preferences::SetInt(kHasChargedKey, 1);
        return Log("First time run - skipping charge");
    }
    Log(fmt::format("Charging energy by {}", energyToCharge));
    _currency->IncreaseCurrency(kEnergy, energyToCharge);
    _energyChargeCompleteSignal->Dispatch();
}

std::string EnergySystemService::TimeLeftUntilNextCharge(const Stringfier& format) {
    AdjustForShiftInServerTime();
    const int period = MaxCooldownTimer();
    TimeSpan span = TimeSinceLastCharge();
    if (span < TimeSpan()) {
        Log(fmt::format("TimeLeftUntilNextCharge - possible time manipulation, time since last charge : {}",
                        span.seconds()));
        SetLastCharge(_serverTime->GetLocalTime());
    }
    if (span.totalSeconds() > period && !IsEnergyFull()) {
        ChargeEnergy(period == 0 ? 0 : WholeSeconds(span) / period, /*allowOvercharge=*/false);
        span = TimeSinceLastCharge();
    }

    int left = period - WholeSeconds(span);
    if (left < 0) {
        engine::Console().LogError(kTag, fmt::format("TimeLeftUntilNextCharge ERROR : {}", span.seconds()));
        left = kDefaultRechargeSeconds;
    }
    return format ? format(left) : DefaultTimeUntilNextChargeStringfier(left);
}

std::string EnergySystemService::DefaultTimeUntilNextChargeStringfier(int secondsLeft) {
    return fmt::format("{}:{:02}", secondsLeft / 60, secondsLeft % 60);
}

void EnergySystemService::AdjustForShiftInServerTime() {
    if (TimeSinceLastCharge().totalDays() <= kClockShiftDays) return;
    Log("AdjustForShiftInServerTime - shift in time since last charge");

    const engine::DateTime lastCharge = LastCharge();
    const engine::DateTime background = ServerTime::GetPersistedServerTime();
    const TimeSpan counted = background - lastCharge;
    if (counted <= TimeSpan()) return;

    Log("Restting last charge time due to shift in server time");
    SetLastCharge(_serverTime->GetLocalTime() - counted);
    Log(
        fmt::format("Adjusted for shift in server time - lastCharge:{}, serverTimeWhenLastWentToBackground:{} "
                    "difference:{} setting last charge time to: {}",
                    lastCharge.ToIso(), background.ToIso(), counted.totalSeconds(), LastCharge().ToIso()));
}

engine::DateTime EnergySystemService::LastCharge() const {
    return ServerTime::ToLocal(_energyStateModel->LastChargeTime());
}

void EnergySystemService::SetLastCharge(engine::DateTime time) {
    _energyStateModel->SetLastChargeTime(ServerTime::ToServerString(time));
}

TimeSpan EnergySystemService::TimeSinceLastCharge() const {
    return _serverTime->GetLocalTime() - LastCharge();
}

}  // namespace glitzway::monetization
