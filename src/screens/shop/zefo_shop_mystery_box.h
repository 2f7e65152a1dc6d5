#pragma once

#include <optional>

#include "monetization/rewards/mystery_box.h"
#include "monetization/store/i_store_manager.h"
#include "runner/progress/player_state_model.h"
#include "screens/view_part.h"

namespace glitzway::screens {

class ZefoShop;

/// The shop's mystery box: buying it, and opening it in the reveal when the player taps it there. The first box ever
/// bought reveals the first box's coins. A purchase that fails opens the coin packs. It reads the box from the shop's
/// catalogue, and pays and reports through the shop's balance and analytics.
class ShopMysteryBox : public ViewPart<ZefoShop> {
public:
    using ViewPart::ViewPart;

    void Inject(engine::Injector& inject) override;

    void OnMysteryBoxBuy();
    /// Opens one box, and answers what the reveal shows; none when the box did not open.
    std::optional<data::GameElementData> CollectMysteryBoxStuff();

private:
    void OnResolvedMysteryBoxPurchase(const monetization::BuyItemResult& result);

    engine::Injected<monetization::IStoreManager> _storeManager;
    engine::Injected<runner::PlayerStateModel> _playerStateModel;
    engine::Injected<monetization::OpenMysteryBoxSignal> _openMysteryBoxSignal;
    engine::Injected<monetization::MysteryBoxOpenedSignal> _mysteryBoxOpenedSignal;
};

}  // namespace glitzway::screens
