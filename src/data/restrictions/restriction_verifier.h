#pragma once

#include "data/records/game_element_data.h"
#include "engine/events/signal.h"
#include "engine/injection/injector.h"

namespace glitzway::data {

class CurrencyStateModel;
class InventoryStateModel;
class ProgressStateModel;

/// The restrictions that were not met, in the order in which they were asked.
struct RestrictionsNotMetSignal : engine::Signal<GameElements> {};

/// Checks minimum balances, item quantities and progress values against what the player has.
class RestrictionVerifier : public engine::Injectable {
public:
    void Inject(engine::Injector& inject) override;

    bool VerifyRestrictions(const GameElements& restrictions);

private:
    bool IsMet(const GameElementData& restriction) const;

    engine::Injected<CurrencyStateModel> _currencyStateModel;
    engine::Injected<InventoryStateModel> _inventoryStateModel;
    engine::Injected<ProgressStateModel> _progressStateModel;
    engine::Injected<RestrictionsNotMetSignal> _restrictionsNotMetSignal;
};

}  // namespace glitzway::data
