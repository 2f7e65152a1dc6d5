#include "screens/fame/fame_level_up_service.h"

#include "data/catalog/item_config_model.h"
#include "engine/base/log.h"
#include "monetization/analytics/delta_dna_manager_events.h"
#include "monetization/store/i_store_manager.h"
#include "runner/player/player_controller.h"
#include "runner/progress/player_state_model.h"
#include "runner/runtime/game_runtime.h"

namespace glitzway::screens {
namespace {

using data::ItemConfigData;
using data::ItemType;
using monetization::VirtualCurrencyData;

constexpr std::string_view kFameCategory = "fame";

VirtualCurrencyData Reported(const std::optional<ItemConfigData>& currency) {
    return currency ? VirtualCurrencyData{currency->quantity, currency->itemTypeKey} : VirtualCurrencyData{};
}

}  // namespace

void FameLevelUpService::Inject(engine::Injector& inject) {
    inject(_itemConfigModel, _itemGroupConfigModel, _playerStateModel, _storeManager, _fameLeveledUpSignal,
           _deltaDNAManagerEvents);
}

void FameLevelUpService::LevelUp() {
    FameGain gain{.startXpValue = _playerStateModel->GetNormalizedPrevFamePoints(),
                  .endXPValue = _playerStateModel->GetNormalizedFamePoints()};
    for (int level = _playerStateModel->prevFameLevel() + 1; level <= _playerStateModel->fameLevel(); ++level) {
        gain.levelsGained.push_back(level);
        for (ItemConfigData& item : Contents(level)) gain.rewards.push_back(std::move(item));
    }
    _fameLeveledUpSignal->Dispatch(std::move(gain));
}

std::optional<std::vector<ItemConfigData>> FameLevelUpService::CollectLevelUp() {
    const std::vector<int> levels = _playerStateModel->CheckIfLeveledUp();
    if (levels.empty()) return std::nullopt;
    std::vector<ItemConfigData> rewards;
    for (int level : levels) {
        std::optional<ItemConfigData> soft, other;
        for (ItemConfigData& item : Grant(level)) {
            if (item.itemType == ItemType::Currency) (item.itemTypeKey == "SOFT" ? soft : other) = item;
            rewards.push_back(std::move(item));
        }
        const runner::GameRuntime* run = runner::GameRuntime::Runtime.get();
        const runner::PlayerController* player = runner::PlayerController::player.get();
        _deltaDNAManagerEvents->FameLevelUp(player ? player->gameObject().name() : "", std::to_string(level),
                                            Reported(soft), Reported(other), run ? run->Score() : 0);
    }
    return rewards;
}

std::optional<data::ItemGroupConfigData> FameLevelUpService::GetRewardConfigData(int whichLevel) const {
    const std::vector<data::ItemGroupConfigData> groups = _itemGroupConfigModel->GetAllGroups();
    for (std::size_t i = groups.size(); i-- > 1;) {
        if (groups[i].index == whichLevel && groups[i].category == kFameCategory) return groups[i];
    }
    return std::nullopt;
}

std::vector<ItemConfigData> FameLevelUpService::Contents(int level) const {
    const std::optional<data::ItemGroupConfigData> group = GetRewardConfigData(level);
    if (!group) return {};
    std::vector<ItemConfigData> items;
    for (const std::string& id : group->items) {
        std::optional<ItemConfigData> item = _itemConfigModel->GetItem(id);
        if (item && item->itemType != ItemType::PackCost) items.push_back(std::move(*item));
    }
    return items;
}

std::vector<ItemConfigData> FameLevelUpService::Grant(int level) {
    const std::optional<data::ItemGroupConfigData> group = GetRewardConfigData(level);
    if (!group) {
        engine::LogWarning("FameLevelUpService - fame level {} has no reward group", level);
        return {};
    }
    // The gift is paid in currency, so the store answers before the call returns; a later answer counts as a refusal.
    auto granted = std::make_shared<bool>(false);
    _storeManager->BuyItemGroup(group->id).Then(
        [granted](const monetization::BuyItemResult& result) { *granted = result.succeeded(); });
    if (!*granted) {
        engine::LogError("FameLevelUpService - the store refused the reward group {} of fame level {}", group->id,
                         level);
        return {};
    }
    return Contents(level);
}

}  // namespace glitzway::screens
