#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "data/catalog/item_config_data.h"
#include "data/catalog/item_group_config_model.h"
#include "engine/injection/injector.h"
#include "monetization/adverts/advert_signals.h"

namespace glitzway::data {
class InventoryStateModel;
class LevelStateModel;
class RestrictionVerifier;
}  // namespace glitzway::data

namespace glitzway::monetization {
struct OpenMysteryBoxSignal;
struct MysteryBoxOpenedSignal;
}  // namespace glitzway::monetization

namespace glitzway::runner {
class MapConfigModel;
class PlayerStateModel;
class SignalBlackboardHax;
}  // namespace glitzway::runner

namespace glitzway::screens {

class GiftService;
struct NoUnlocksOrFinishedAllUnlocks;

/// What the player is shown and given between runs without asking: power-up chains whose level has a star, characters
/// whose conditions are met, and the mystery boxes in the inventory. Each call reveals one of them; closing that reveal
/// calls again, so one call plays a chain of reveals, which ends with `NoUnlocksOrFinishedAllUnlocks`. While an
/// interstitial shows, the queue waits for its end.
class UnlockService : public engine::Injectable {
public:
    static constexpr std::string_view kNormalBox = "NormalMysteryBox";
    static constexpr std::string_view kPremiumBox = "PremiumMysteryBox";

    void Inject(engine::Injector& inject) override;
    void PostConstruct() override { Init(); }
    void Init() { InitPendingUnlockedPowerups(); }

    /// Rebuilds both pending lists, and grants at once, without a reveal, each chain that has no requirement.
    void InitPendingUnlockedPowerups();
    /// The next reveal, now or when the running interstitial has ended.
    void UnlockItems();
    /// Reveals one pending unlock, or reports that none is left.
    void UnlockNextItem();
    void AdClosedOrFailed(const monetization::LocationResult& result);

    void UnlockUpgrade(const data::ItemGroupConfigData& group);
    void AddUpgrade(const data::ItemGroupConfigData& group);
    void AddItem(const data::ItemConfigData& item);
    /// A free gift's reveal, drawn when the player opens it.
    void UnlockGift();

    /// Opens the box being revealed. None when its opening failed; that box then waits for the next rebuild.
    std::optional<data::GameElementData> CollectMysteryBoxStuff();
    bool checkIfPowerupInInventory(const data::ItemGroupConfigData& group) const;
    bool CheckLevelRequirement(const data::GenericPropertyData& requirementProperty) const;

    const std::vector<data::ItemGroupConfigData>& unlockedPowerups() const { return _unlockedPowerups; }
    const std::vector<data::ItemConfigData>& unlockedItems() const { return _unlockedItems; }

private:
    bool HasBox(std::string_view boxId) const;
    void RevealBox(std::string_view boxId);

    engine::Injected<monetization::OpenMysteryBoxSignal> _openMysteryBoxSignal;
    engine::Injected<monetization::MysteryBoxOpenedSignal> _mysteryBoxOpenedSignal;
    engine::Injected<data::InventoryStateModel> _inventoryStateModel;
    engine::Injected<runner::PlayerStateModel> _playerStateModel;
    engine::Injected<data::ItemConfigModel> _itemConfigModel;
    engine::Injected<data::ItemGroupConfigModel> _itemGroupConfigModel;
    engine::Injected<runner::SignalBlackboardHax> _signalBlackboardHax;
    engine::Injected<monetization::InterstitialDoneSignal> _interstitialDoneSignal;
    engine::Injected<runner::MapConfigModel> _mapConfigModel;
    engine::Injected<data::LevelStateModel> _levelStateModel;
    engine::Injected<GiftService> _giftService;
    engine::Injected<data::RestrictionVerifier> _restrictionVerifier;
    engine::Injected<NoUnlocksOrFinishedAllUnlocks> _noUnlocksOrFinishedAllUnlocks;

    std::string _mysteryBoxId{kNormalBox};
    /// Revealed last entry first.
    std::vector<data::ItemGroupConfigData> _unlockedPowerups;
    std::vector<data::ItemConfigData> _unlockedItems;
    /// Boxes whose opening failed, passed over until the lists are rebuilt.
    std::set<std::string, std::less<>> _failedBoxes;
};

}  // namespace glitzway::screens
