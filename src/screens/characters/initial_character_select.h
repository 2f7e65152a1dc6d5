#pragma once

#include "core/views/game_view.h"
#include "data/catalog/item_config_model.h"
#include "data/economy/currency_state_model.h"
#include "data/economy/inventory_state_model.h"
#include "data/match/match_state_model.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "monetization/analytics/delta_dna_manager_events.h"
#include "presentation/back_key/back_button_manager.h"
#include "runner/progress/player_state_model.h"
#include "server/sync/model_sync_signals.h"
#include "social/friends/social_sync.h"

namespace glitzway::screens {

/// The first launch's choice between the two default characters, over the map. Choosing grants both, puts the chosen
/// one in use with a starting purse, and goes straight into the first level. A sync that brings back an account that
/// already has a character closes it without a choice. While it is up it holds the back key, which does nothing:
/// there is no way round the choice, and the map's own handlers beneath it are hidden.
class InitialCharacterSelect : public core::GameView {
public:
    static constexpr std::string_view kResource = "InitialCharacterSelect/InitialCharacterSelect";

    inline static engine::Ref<InitialCharacterSelect> instance;
    inline static engine::Ref<engine::GameObject> CharSelectScreenObj;
    inline static engine::Ref<engine::Text> girlName;
    inline static engine::Ref<engine::Text> boyName;

    /// Puts the choice on screen, in place of the game's own cameras.
    static void CreateCharSelectScreen();

    void Describe(engine::Fields& fields) override;
    void Inject(engine::Injector& inject) override;
    void Start() override;
    void OnDestroy() override;

    void onBoyClickHandler();
    void onGirlClickHandler();
    void SetInInventoryPlayerChar(const std::string& charID);
    /// Leaves the map for the first level. The pop-up stays up under the loading screen until the map goes.
    void CloseCharacterSelectScreen();
    void SyncStarted();
    void SyncCompleted();
    /// Stays, and keeps the press from the map beneath.
    bool OnButtonBackAndroid() { return false; }

    const std::string& boyID() const { return _boyID; }
    const std::string& girlID() const { return _girlID; }

private:
    struct Side;

    void ChooseDefaultCharacter();
    void ShowModel(const data::ItemConfigData& config, const engine::Ref<engine::Transform>& anchor,
                   std::string_view buttonPath, engine::Ref<engine::Text>& label);
    void Choose(const std::string& charID, const std::optional<data::ItemConfigData>& config);
    void SetSelectablesInteractable(bool interactable);
    static void ClearStatics();

    engine::Injected<data::InventoryStateModel> _inventory;
    engine::Injected<data::ItemConfigModel> _itemConfigModel;
    engine::Injected<data::MatchStateModel> _matchState;
    engine::Injected<runner::PlayerStateModel> _playerState;
    engine::Injected<server::ModelSyncStartSignal> _startModelSyncSignal;
    engine::Injected<server::ModelSyncCompletedSignal> _completeModalSyncSignal;
    engine::Injected<data::CurrencyStateModel> _currencyState;
    engine::Injected<monetization::DeltaDNAManagerEvents> _deltaDNAManagerEvents;
    engine::Injected<presentation::BackButtonManager> _backButtonManager;
    engine::Injected<social::ISocialSync> _socialSync;

    engine::Ref<engine::Button> _boyBtnRect;
    engine::Ref<engine::Button> _girlBtnRect;
    engine::Ref<engine::Button> _boyBackGroundBtn;
    engine::Ref<engine::Button> _girlBackGroundBtn;
    engine::Ref<engine::Transform> _anchorBoyPosition;
    engine::Ref<engine::Transform> _anchorGirlPosition;

    std::string _girlID;
    std::string _boyID;
    std::optional<data::ItemConfigData> _girlConfigData;
    std::optional<data::ItemConfigData> _boyConfigData;
    engine::Ref<engine::GameObject> _character3DObj;
    bool _allowProgress = true;
    engine::Ref<engine::GameObject> _map;
};

}  // namespace glitzway::screens
