/*
 * Pays the gifts of fame levels that were reached but not yet seen, and reports the result.
 * LevelUp walks the levels in order, marks one seen and buys its reward group within one unit of
 * work, and gathers what was granted into a FameGain. One signal carries that to the listeners
 * after the loop, also when nothing was gained. Analytics get an event for each gained level that
 * has a group.
 */
#include "screens/fame/fame_level_up_service.h"

#include "data/catalog/item_config_model.h"
#include "data/database/unit_of_work.h"
#include "data/economy/currency_key.h"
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
           _deltaDNAManagerEvents, _gameDB);
}

void FameLevelUpService::LevelUp() {
    FameGain gain{.levelsGained = {},
                  .rewards = {},
                  .startXpValue = _playerStateModel->GetNormalizedPrevFamePoints(),
                  .endXPValue = _playerStateModel->GetNormalizedFamePoints()};
    // With 3 seen and 5 reached, this pays 4 and then 5. The two fame values were read above,
    // before SetFameLevelSeen can touch the player's progress.
    for (int level = _playerStateModel->prevFameLevel() + 1; level <= _playerStateModel->fameLevel(); ++level) {
        const std::optional<data::ItemGroupConfigData> group = GetRewardConfigData(level);
        // A level is seen exactly when its gift is paid. One that could not be saved is found again by the next call.
        data::UnitOfWork work(*_gameDB);
        _playerStateModel->SetFameLevelSeen(level);
        if (group) {
            // Paid in currency, so granted before the call returns. What comes of it changes nothing here.
            _storeManager->BuyItemGroup(group->id).Then([](const monetization::BuyItemResult&) {});
        } else {
            engine::LogWarning("FameLevelUpService - fame level {} has no reward group", level);
        }
        if (!work.Commit())
            engine::LogError("FameLevelUpService - fame level {} and its gift are not saved yet", level);
        // A level held for the disk is the player's all the same; one undone is not.
        if (work.Undone()) break;
        // Reached only by a level that was not undone; an undone one ends the loop, so no later
        // level is paid ahead of it.
        gain.levelsGained.push_back(level);
        // A level without a group counts as gained but brings no rewards and sends no analytics
        // event.
        if (!group) continue;
        std::optional<ItemConfigData> soft, other;
        for (ItemConfigData& item : Contents(*group)) {
            // Copied here before the item is moved into the rewards below. The report has room for
            // one SOFT and one other currency, so a later one of the same sort replaces the
            // earlier, while gain.rewards keeps both.
            if (item.itemType == ItemType::Currency)
                (item.itemTypeKey == engine::EnumName(data::CurrencyKey::SOFT) ? soft : other) = item;
            gain.rewards.push_back(std::move(item));
        }
        // Either may be absent, in which case the event carries an empty name or a score of 0.
        const runner::GameRuntime* run = runner::GameRuntime::Runtime.get();
        const runner::PlayerController* player = runner::PlayerController::player.get();
        _deltaDNAManagerEvents->FameLevelUp(player ? player->gameObject().name() : "", std::to_string(level),
                                            Reported(soft), Reported(other), run ? run->Score() : 0);
    }
    _fameLeveledUpSignal->Dispatch(std::move(gain));
}

std::optional<data::ItemGroupConfigData> FameLevelUpService::GetRewardConfigData(int whichLevel) const {
    const std::vector<data::ItemGroupConfigData> groups = _itemGroupConfigModel->GetAllGroups();
    for (std::size_t i = groups.size(); i-- > 1;) {
        if (groups[i].index == whichLevel && groups[i].category == kFameCategory) return groups[i];
    }
    return std::nullopt;
}

// Keeps the group's order and drops ids for which the item model has no item, as well as PackCost
// items.
std::vector<ItemConfigData> FameLevelUpService::Contents(const data::ItemGroupConfigData& group) const {
    std::vector<ItemConfigData> items;
    for (const std::string& id : group.items) {
        std::optional<ItemConfigData> item = _itemConfigModel->GetItem(id);
        if (item && item->itemType != ItemType::PackCost) items.push_back(std::move(*item));
    }
    return items;
}

}  // namespace glitzway::screens
