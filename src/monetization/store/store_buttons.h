#pragma once

#include <string>

#include "core/views/game_view.h"
#include "data/catalog/item_config_data.h"
#include "monetization/store/i_store_manager.h"
#include "monetization/store/store_signals.h"

namespace glitzway::engine {
class Text;
}

namespace glitzway::data {
class IAPConfigModel;
class ItemConfigModel;
class SettingsStateModel;
}  // namespace glitzway::data

namespace glitzway::presentation {
class SoundManager;
}

namespace glitzway::server {
class NetworkCheck;
}

namespace glitzway::monetization {

class IBillingService;

/// Buys one item and shows its price. Once the item is owned for good, or adverts are off and it is the item that turns
/// them off, the button no longer takes taps, and may hide. A consumable pack can be bought again and again.
class BuyItemButtonView : public core::GameView {
public:
    void Describe(engine::Fields& fields) override;
    void Inject(engine::Injector& inject) override;
    void OnEnable() override;
    void OnClick();

private:
    void OnRegister() override;
    void OnUnRegister() override;
    bool IsOwned() const;
    bool IsConsumable() const;
    void SetPrice();
    void Refresh();
    void OnRestored(bool success) { (void)success, Refresh(); }
    void OnBought(const BuyItemResult& result);

    engine::Injected<IBillingService> _billingService;
    engine::Injected<data::ItemConfigModel> _itemConfigModel;
    engine::Injected<data::IAPConfigModel> _iapConfigModel;
    engine::Injected<presentation::SoundManager> _soundManager;
    engine::Injected<server::NetworkCheck> _networkCheck;
    engine::Injected<IStoreManager> _storeManager;
    engine::Injected<data::SettingsStateModel> _settingsStateModel;
    engine::Injected<PurchasesRestoredSignal> _purchasesRestoredSignal;

    std::string _itemID;
    engine::Ref<engine::Text> _price;
    bool _hideOnPurchase = false;
    data::ItemConfigData _itemConfig;
    std::string _iapConfigId;
    std::string _storeSpecificId;
    bool _registered = false;
};

/// Asks the store for what the player bought on another install. Android restores at start-up by itself, so there it
/// usually hides. Once a restore has ended, it takes no more taps.
class RestoreButtonView : public core::MainView {
public:
    void Describe(engine::Fields& fields) override;
    void Inject(engine::Injector& inject) override;
    void Start() override;
    void OnClick();

private:
    void OnRegister() override;
    void OnUnRegister() override;
    void OnPurchasesRestored(bool success);
    void SetInteractable(bool interactable);

    engine::Injected<RequestRestoreSignal> _requestRestoreSignal;
    engine::Injected<server::NetworkCheck> _networkCheck;
    engine::Injected<PurchasesRestoredSignal> _purchasesRestoredSignal;
    engine::Injected<presentation::SoundManager> _soundManager;

    bool _hideOnAndroid = true;
};

}  // namespace glitzway::monetization
