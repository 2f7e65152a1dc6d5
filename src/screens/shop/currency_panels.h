#pragma once

#include "core/views/game_view.h"
#include "data/economy/currency_key.h"
#include "data/economy/currency_state_model.h"
#include "engine/particles/particle_system.h"
#include "engine/ui/text/text.h"
#include "screens/widgets/count_up.h"

namespace glitzway::screens {

/// The two balances on a screen's pills: over the map, the character store and the shop. They follow the purse by
/// themselves, and their owners may refresh them too. A balance that has grown since it was shown counts up to its
/// new amount with a sparkle on its pill; the first showing, and a balance that has fallen, are written at once. While
/// a panel or another screen covers a pill, or it is hidden, its count waits with the old amount, so that the player
/// sees it grow once the pill is in view again.
class CurrencyPanels : public core::GameView {
public:
    void Describe(engine::Fields& fields) override;
    void Inject(engine::Injector& inject) override;
    void Start() override;
    void LateUpdate() override;

    void UpdateCoins();
    void UpdateEdgars();

    /// Developer shortcuts that give money away. Content cannot call them, so no player can.
    void onButtonAddEdgars();
    void onButtonAddCoins();

private:
    struct Balance {
        data::CurrencyKey key;
        engine::Ref<engine::Text> amount;
        engine::Ref<engine::ParticleSystem> sparkle;
        CountUp count;
        bool shown = false;
        /// Grown, but not yet in view: the count and its sparkle have not begun.
        bool waiting = false;
    };

    void Follow(Balance& balance);
    static void Step(Balance& balance);
    static bool InView(const engine::Text& amount);

    engine::Injected<data::CurrencyStateModel> _currencyStateModel;
    Balance _coins{data::CurrencyKey::SOFT}, _edgars{data::CurrencyKey::HARD};
};

/// Makes the player's SOFT and HARD records, so that a price of 0 can be paid and analytics can read both.
void EnsureBalanceRecords(data::CurrencyStateModel& currencies);

}  // namespace glitzway::screens
