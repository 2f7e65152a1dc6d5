#pragma once

#include <vector>

#include "core/views/game_view.h"
#include "data/catalog/collectible_config_model.h"
#include "data/catalog/item_config_model.h"
#include "data/economy/currency_key.h"
#include "data/economy/currency_state_model.h"
#include "data/economy/inventory_state_model.h"
#include "data/progress/progress_state_model.h"
#include "monetization/analytics/delta_dna_manager_events.h"
#include "monetization/store/i_billing_service.h"
#include "monetization/store/i_store_manager.h"
#include "presentation/back_key/back_button_manager.h"
#include "presentation/widgets/slot_slider.h"
#include "runner/world/pickup.h"
#include "screens/characters/char_selection_ui.h"
#include "screens/shop/currency_panels.h"
#include "screens/unlocks/unlock_signals.h"
#include "server/reachability/network_check.h"
#include "server/sync/model_sync_signals.h"
#include "social/network/i_social_network_service.h"

namespace glitzway::screens {

/// The character store: every playable character on a slider, the one in the middle shown large with its name and
/// the one thing that can be done with it: select it, or buy it in whatever way it is sold.
///
/// Only a character that the player owns is ever put in use, whatever answer comes back from a purchase, a reveal or a
/// sync, so the map never finds the player without a character.
class CharacterSelection : public core::GameView {
public:
    void Describe(engine::Fields& fields) override;
    void Inject(engine::Injector& inject) override;
    void Start() override;
    void OnDestroy() override;
    void OnTriggerEnter(engine::Collider& other) override;

    void InitFromDatabase();
    void UpdateCharacterInfo(CharacterData& charData);
    void ShowCurrentCharacterPreviewModel();
    void DeselectAllCharacters();

    void onButtonSelectTap();
    void OnUnlockCharacter();
    void OnUnlockResolved(const monetization::BuyItemResult& result, const data::ItemConfigData& itemConfigData);
    /// The answer to a purchase for a currency type named by the caller. No purchase of the store answers through it.
    void OnUnlockResolved(const monetization::BuyItemResult& result, const std::string& id, data::CurrencyKey curType);
    void onButtonBackTap();
    bool OnButtonBackAndroid();
    void onButtonOpenShopEdgars();
    void onButtonOpenShopCoins();
    /// A character sold through the social network asks the player to log in. The store hears when that has ended.
    void onButtonShareTap();
    void onTap(engine::Vec2 inputPos);

    const std::vector<engine::Ref<CharacterData>>& characters() const { return _characters; }
    engine::Ref<CharacterData> currentCharacter() const { return _currentCharacter; }

protected:
    void AddListeners() override;
    void RemoveListeners() override;

private:
    void InitCharacter(CharacterData& character);
    void MakeCurrent(CharacterData& character);
    void UnlockSequence(const std::string& boughtId);
    void SendTransaction(const monetization::BuyItemResult& result, const data::ItemConfigData& item);
    void OnSyncCompleted();
    void OnSyncCompleted(bool success, const std::string& text);
    /// The star whom the login was for, once the login has been paid for.
    engine::Coroutine UnlockSoldThroughLogin();
    void OnUnlockDone();
    void onShopClosedUpdateCurrencyPanels();
    void UpdateUIOnShopClosed();
    void UpdateCurrencyPanels();
    void SetLook(CharacterData& character, bool mystery);
    void OnConnectionChanged(bool) {}
    void IgnoreGesture(engine::Vec2) {}
    void IgnoreDrag(engine::Vec2, engine::Vec2) {}
    void IgnoreDragEnd(engine::Vec2, engine::Vec2, float) {}
    bool IsOwned(const CharacterData& character) const;

    engine::Injected<data::ItemConfigModel> _itemConfigModel;
    engine::Injected<data::InventoryStateModel> _inventoryStateModel;
    engine::Injected<data::CurrencyStateModel> _currencyStateModel;
    engine::Injected<data::CollectibleConfigModel> _collectibleConfigModel;
    engine::Injected<data::ProgressStateModel> _progressStateModel;
    engine::Injected<data::IAPConfigModel> _iapConfigModel;
    engine::Injected<presentation::BackButtonManager> _backButtonManager;
    engine::Injected<server::NetworkCheck> _networkCheck;
    engine::Injected<server::NetworkConnectionChangedSignal> _networkConnectionChangedSignal;
    engine::Injected<server::ModelSyncCompletedSignal> _completeModalSyncSignal;
    engine::Injected<social::SocialNetworkLoginCompletedSignal> _socialNetworkLoginCompletedSignal;
    engine::Injected<social::ISocialNetworkService> _socialNetwork;
    engine::Injected<UnlockScreenCompletedSignal> _unlockScreenCompletedSignal;
    engine::Injected<monetization::DeltaDNAManagerEvents> _deltaDNAManagerEvents;
    engine::Injected<monetization::IStoreManager> _storeManager;
    engine::Injected<monetization::IBillingService> _billingService;

    std::vector<engine::Ref<CharacterData>> _characters;
    engine::Ref<CharSelectionUI> _charSelectionUI;
    engine::Ref<CurrencyPanels> _currencyPanels;
    engine::Ref<engine::Transform> _characterPreview;
    engine::Ref<presentation::SlotSlider> _characterSlider;
    engine::Ref<engine::GameObject> _contactingStorePanel;

    engine::Ref<CharacterData> _currentCharacter;
};

}  // namespace glitzway::screens
