/*
 * Keeps the balances as a list in `_data`, searched by currency key. The overloads that take a key
 * and a value, or a list, end in the one that takes a single `GameElementData`, where the change
 * is made. That one announces the amount, alters the balance, announces the whole record and
 * saves.
 */
#include "data/economy/currency_state_model.h"

#include "data/models/announce.h"
#include "data/records/lookup.h"

namespace glitzway::data {

void CurrencyStateModel::Inject(engine::Injector& inject) {
    StateModel::Inject(inject);
    inject(_currencyIncreasingSignal, _currencyDecreasingSignal, _updateCurrencySignal, _insufficientCurrencySignal);
}

std::optional<GameElementData> CurrencyStateModel::GetCurrency(const Key& key) const {
    return CopyOf(FindBy(_data.currencies, &GameElementData::key, key.name));
}

int CurrencyStateModel::GetCurrencyAmount(const Key& key) const {
    return FieldOf(FindBy(_data.currencies, &GameElementData::key, key.name), &GameElementData::value);
}

int CurrencyStateModel::GetIndex(std::string_view key) const {
    return GameElementListExtensions::GetIndex(_data.currencies, key);
}

bool CurrencyStateModel::IncreaseCurrency(const Key& key, int value) {
    return IncreaseCurrency(GameElementData::CreateCurrency(key, value));
}

bool CurrencyStateModel::IncreaseCurrency(const GameElementData& amount) {
    EnsureLoaded();
    // Announced before the balance moves: with 100 held and 20 added, `_data` still says 100 here
    // and 120 at the second signal.
    Announce(*_currencyIncreasingSignal, amount);
    GameElementListExtensions::Increase(_data.currencies, amount);
    Announce(*_updateCurrencySignal, _data);
    return Save();
}

bool CurrencyStateModel::IncreaseCurrency(const GameElements& currencyAmounts) {
    // Each call saves by itself and its answer is dropped; the caller gets that of the last save.
    for (const GameElementData& amount : currencyAmounts) IncreaseCurrency(amount);
    return Save();
}

bool CurrencyStateModel::DecreaseCurrency(const Key& key, int value) {
    return DecreaseCurrency(GameElementData::CreateCurrency(key, value));
}

bool CurrencyStateModel::DecreaseCurrency(const GameElementData& amount) {
    if (SufficientCurrency(amount)) {
        Announce(*_currencyDecreasingSignal, amount);
        // Looked up only now, because a listener may have changed the balances.
        if (GameElementData* balance = FindBy(_data.currencies, &GameElementData::key, amount.key)) *balance -= amount;
        Announce(*_updateCurrencySignal, _data);
    }
    return Save();
}

bool CurrencyStateModel::DecreaseCurrency(const GameElements& currencyAmounts) {
    // Amounts are taken in order, each from what the earlier ones left: 100 against 60, 50 and 30
    // pays 60, skips 50, pays 30 and leaves 10.
    for (const GameElementData& amount : currencyAmounts) DecreaseCurrency(amount);
    return Save();
}

bool CurrencyStateModel::SufficientCurrency(const Key& key, int value) {
    return SufficientCurrency(GameElementData::CreateCurrency(key, value));
}

bool CurrencyStateModel::SufficientCurrency(const GameElementData& amount) {
    if (const GameElementData* balance = FindBy(_data.currencies, &GameElementData::key, amount.key))
        return balance->value >= amount.value;
    _insufficientCurrencySignal->Dispatch(_data);
    return false;
}

bool CurrencyStateModel::SufficientCurrency(const GameElements& currencyAmounts) {
    // Stops at the first amount that is not covered. An empty list counts as covered.
    return std::ranges::all_of(currencyAmounts, [&](const auto& amount) { return SufficientCurrency(amount); });
}

bool CurrencyStateModel::VerifyRestriction(const GameElementData& restriction) const {
    // A currency never held counts as 0 here, so a restriction of 0 is met, unlike in
    // `SufficientCurrency`, and no signal is sent.
    return GetCurrencyAmount(restriction.key) >= restriction.value;
}

}  // namespace glitzway::data
