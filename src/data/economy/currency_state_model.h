#pragma once

#include "data/economy/economy_signals.h"
#include "data/models/state_model.h"

namespace glitzway::data {

/// The player's balances. Every change is signalled and saved at once, and answers the result of the save. So a refused
/// decrease answers true as well: ask `SufficientCurrency` first.
class CurrencyStateModel : public StateModel<CurrencyStateData> {
public:
    void Inject(engine::Injector& inject) override;

    std::optional<GameElementData> GetCurrency(const Key& key) const;
    /// 0 for a currency never held.
    int GetCurrencyAmount(const Key& key) const;
    int GetIndex(std::string_view key) const;
    int GetIndex(const GameElementData& currency) const { return GetIndex(currency.key); }

    /// A negative amount lowers the balance.
    bool IncreaseCurrency(const Key& key, int value);
    bool IncreaseCurrency(const GameElementData& amount);
    bool IncreaseCurrency(const GameElements& currencyAmounts);

    bool DecreaseCurrency(const Key& key, int value);
    bool DecreaseCurrency(const GameElementData& amount);
    /// Takes the amounts that are covered and skips the others.
    bool DecreaseCurrency(const GameElements& currencyAmounts);

    /// A currency never held is insufficient even for 0.
    bool SufficientCurrency(const Key& key, int value);
    bool SufficientCurrency(const GameElementData& amount);
    /// Checks each amount on its own: two of one currency are not added up.
    bool SufficientCurrency(const GameElements& currencyAmounts);

    bool VerifyRestriction(const GameElementData& restriction) const;

private:
    engine::Injected<CurrencyIncreasingSignal> _currencyIncreasingSignal;
    engine::Injected<CurrencyDecreasingSignal> _currencyDecreasingSignal;
    engine::Injected<UpdateCurrencySignal> _updateCurrencySignal;
    engine::Injected<InsufficientCurrencySignal> _insufficientCurrencySignal;
};

}  // namespace glitzway::data
