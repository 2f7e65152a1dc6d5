#pragma once

#include "core/views/game_view.h"
#include "data/economy/currency_state_model.h"
#include "engine/ui/text/text.h"

namespace glitzway::screens {

/// The two balances over the character store. Its owner refreshes them after purchases and when the shop closes.
class CurrencyPanels : public core::GameView {
public:
    void Describe(engine::Fields& fields) override;
    void Inject(engine::Injector& inject) override;
    void Start() override;

    void UpdateCoins();
    void UpdateEdgars();

    /// Developer shortcuts that give money away. Content cannot call them, so no player can.
    void onButtonAddEdgars();
    void onButtonAddCoins();

private:
    engine::Injected<data::CurrencyStateModel> _currencyStateModel;
    engine::Ref<engine::Text> _edgarsAmount, _coinsAmount;
};

/// Makes the player's SOFT and HARD records, so that a price of 0 can be paid and analytics can read both.
void EnsureBalanceRecords(data::CurrencyStateModel& currencies);

}  // namespace glitzway::screens
