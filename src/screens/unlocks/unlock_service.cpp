/*
 * Works out which unlocks are due and hands them over one reveal at a time. A rebuild fills the
 * pending lists of power-up chains and characters from the player's stored unlocks, the
 * configuration and the inventory. Asking for the next reveal then takes from them, chains first
 * and characters second, and turns to boxes last, which are counted in the inventory at that
 * moment. A box is opened only when its screen calls back, so its id is kept in a member until
 * then. Ownership is judged by the inventory throughout, which keeps a rebuild from queuing what
 * was already granted.
 */
#include "screens/unlocks/unlock_service.h"

#include <memory>

#include "data/catalog/item_config_model.h"
#include "data/database/unit_of_work.h"
#include "data/economy/inventory_state_model.h"
#include "data/progress/level_state_model.h"
#include "data/restrictions/restriction_verifier.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "monetization/rewards/mystery_box.h"
#include "runner/config/map_config_model.h"
#include "runner/objective/objective.h"
#include "runner/pacing/signal_blackboard_hax.h"
#include "runner/progress/player_state_model.h"
#include "screens/gifts/gift_service.h"
#include "screens/reveals/unlock_screen.h"
#include "screens/unlocks/unlock_signals.h"

namespace glitzway::screens {

namespace {

constexpr std::string_view kTag = "UnlockService";
constexpr std::string_view kUpgradeCategory = "UPGRADE";
constexpr std::string_view kItemCategory = "ITEM";
constexpr std::string_view kFameCategory = "fame";
constexpr std::string_view kCharacterCategory = "char";
constexpr std::string_view kRequirement = "requirement";

bool Holds(const std::vector<data::ItemGroupConfigData>& groups, std::string_view id) {
    return std::ranges::any_of(groups, [id](const data::ItemGroupConfigData& group) { return group.id == id; });
}

}  // namespace

void UnlockService::Inject(engine::Injector& inject) {
    inject(_openMysteryBoxSignal, _mysteryBoxOpenedSignal, _inventoryStateModel, _playerStateModel, _itemConfigModel,
           _itemGroupConfigModel, _signalBlackboardHax, _interstitialDoneSignal, _mapConfigModel, _levelStateModel,
           _giftService, _restrictionVerifier, _noUnlocksOrFinishedAllUnlocks);
}

void UnlockService::InitPendingUnlockedPowerups() {
    data::UnitOfWork work(*_inventoryStateModel);
    _unlockedPowerups.clear();
    _failedBoxes.clear();

    // Copied, since adding an upgrade below appends to the stored list.
    const std::vector<data::ItemData> unlocked = _playerStateModel->GetUnlockedItemsList();
    // Walked backwards because reveals come off the end of the pending list: stored as A, B, they
    // are pushed as B, A, and A is revealed first.
    for (auto entry = unlocked.rbegin(); entry != unlocked.rend(); ++entry) {
        if (entry->category != kUpgradeCategory) continue;
        std::optional<data::ItemGroupConfigData> group = _itemGroupConfigModel->GetGroup(entry->itemConfigId);
        if (!group) {
            engine::LogWarning("{} - the unlocked chain {} is no longer configured", kTag, entry->itemConfigId);
            continue;
        }
        // A stored unlock stays stored after its reveal, so the inventory decides whether it is
        // still pending.
        if (!checkIfPowerupInInventory(*group)) _unlockedPowerups.push_back(std::move(*group));
    }

    for (const data::ItemGroupConfigData& group : _itemGroupConfigModel->GetAllGroups()) {
        // A chain already queued from the stored list is passed over, or it would be stored and
        // revealed twice.
        if (Holds(_unlockedPowerups, group.id) || group.category == kFameCategory) continue;
        const data::GenericPropertyData* requirement = data::FindProperty(group.properties, kRequirement);
        const bool owned = checkIfPowerupInInventory(group);
        // A chain without a requirement is granted here if not owned; one whose requirement is met
        // is queued if not owned. Any other is left alone.
        if (!requirement && !owned) {
            if (group.items.empty()) {
                engine::LogWarning("{} - the chain {} has no items to grant", kTag, group.id);
                continue;
            }
            _inventoryStateModel->IncreaseQuantity(group.items[0], 1);
            _inventoryStateModel->SetItemInUse(group.items[0]);
        } else if (requirement && CheckLevelRequirement(*requirement) && !owned) {
            // Goes on the end of the list, so a chain that has just become due is revealed before
            // those stored earlier.
            AddUpgrade(group);
        }
    }

    _unlockedItems.clear();
    for (data::ItemConfigData& item : _itemConfigModel->GetAllItems()) {
        // Only restricted characters are listed. Whether the restrictions are met is not asked
        // until the reveal, so one that is met after this rebuild can still come up.
        if (item.category == kCharacterCategory && !item.restrictions.empty() &&
            !_inventoryStateModel->HasItem(item.id)) {
            _unlockedItems.push_back(std::move(item));
        }
    }
}

// The property's value is a level's index in the map, written as text. Text that is no number, or
// an index without a level, counts as not met; progress of one star is enough.
bool UnlockService::CheckLevelRequirement(const data::GenericPropertyData& requirementProperty) const {
    const std::optional<int> index = engine::ParseInt(requirementProperty.value);
    if (!index) return false;
    const std::optional<std::string> levelId = _mapConfigModel->GetLevelName(*index);
    if (!levelId) return false;
    return _levelStateModel->GetLevelProgress(*levelId, runner::Objective::ProgressType::OBJECTIVE_STARS).value > 0;
}

// Owning the first item stands for owning the chain. A chain without items counts as not owned, so
// callers check for that before they grant items[0].
bool UnlockService::checkIfPowerupInInventory(const data::ItemGroupConfigData& group) const {
    return !group.items.empty() && _inventoryStateModel->HasItem(group.items[0]);
}

void UnlockService::UnlockItems() {
    if (!_signalBlackboardHax->IsAdShowing()) return UnlockNextItem();
    // However often the queue is asked while the advert shows, it goes on once when the advert ends.
    _interstitialDoneSignal->AddOnce({this, &UnlockService::AdClosedOrFailed});
}

// The result is ignored, so the queue goes on whether the advert was shown or failed.
void UnlockService::AdClosedOrFailed(const monetization::LocationResult& /*result*/) {
    UnlockNextItem();
}

// Returns after the first thing it finds to reveal, and dispatches the closing signal only when
// chains, characters and boxes all yield nothing.
void UnlockService::UnlockNextItem() {
    // An unlock and what it hands over are saved together.
    data::UnitOfWork work(*_inventoryStateModel);
    if (!_unlockedPowerups.empty()) {
        // Copied before it leaves the list.
        const data::ItemGroupConfigData group = _unlockedPowerups.back();
        _unlockedPowerups.pop_back();
        // The unit of work is still open during this call, so it covers the grant made there.
        return UnlockUpgrade(group);
    }

    // A character handed over since the list was built (the store gives one for a login) is not given twice.
    std::erase_if(_unlockedItems,
                  [this](const data::ItemConfigData& item) { return _inventoryStateModel->HasItem(item.id); });
    for (auto entry = _unlockedItems.rbegin(); entry != _unlockedItems.rend(); ++entry) {
        // A character whose restrictions are not met is skipped but stays listed for a later call.
        if (!_restrictionVerifier->VerifyRestrictions(entry->restrictions)) continue;
        // Copied because the erase below destroys the entry.
        const std::string id = entry->id;
        // A reverse iterator's base lies one past its element, hence the step on: with three
        // entries, rbegin() has base 3, and the next one has base 2, the index of the last entry.
        _unlockedItems.erase(std::next(entry).base());
        _inventoryStateModel->IncreaseQuantity(id, 1);
        if (engine::Ref<UnlockScreen> screen = UnlockScreen::Create()) screen->UnlockCharacter(id);
        return;
    }

    // Normal boxes come before premium ones.
    for (std::string_view box : {kNormalBox, kPremiumBox}) {
        if (HasBox(box)) return RevealBox(box);
    }
    _noUnlocksOrFinishedAllUnlocks->Dispatch();
}

void UnlockService::UnlockUpgrade(const data::ItemGroupConfigData& group) {
    // The grant below does not depend on the screen: if none can be created, the items are still
    // handed over.
    if (engine::Ref<UnlockScreen> screen = UnlockScreen::Create()) screen->UnlockPowerup(group.id);
    if (group.items.empty()) return engine::LogWarning("{} - the chain {} has no items to grant", kTag, group.id);
    _inventoryStateModel->IncreaseQuantity(group.items[0], 1);
    _inventoryStateModel->SetItemInUse(group.items[0]);
}

// Stored with the player as well as queued, so that a rebuild before the reveal finds the chain
// again in the stored list.
void UnlockService::AddUpgrade(const data::ItemGroupConfigData& group) {
    _playerStateModel->AddItemToUnlockedList(group.id, std::string(kUpgradeCategory));
    _unlockedPowerups.push_back(group);
}

void UnlockService::AddItem(const data::ItemConfigData& item) {
    _playerStateModel->AddItemToUnlockedList(item.id, std::string(kItemCategory));
    _unlockedItems.push_back(item);
}

void UnlockService::UnlockGift() {
    if (engine::Ref<UnlockScreen> screen = UnlockScreen::Create()) {
        screen->UnlockGift([gifts = _giftService] { return gifts->GetRandomGift(); });
    }
}

bool UnlockService::HasBox(std::string_view boxId) const {
    // Without the check for failed boxes, a box that stays in the inventory after failing would be
    // offered again on each call.
    return !_failedBoxes.contains(boxId) && _inventoryStateModel->GetQuantity(boxId) > 0;
}

void UnlockService::RevealBox(std::string_view boxId) {
    // Set before the screen gets its callback, which takes no argument and reads the id from here.
    _mysteryBoxId = boxId;
    engine::Ref<UnlockScreen> screen = UnlockScreen::Create();
    if (!screen) return;
    GiftSource open = [this] { return CollectMysteryBoxStuff(); };
    if (boxId == kNormalBox) {
        screen->UnlockMysteryBox(std::move(open));
    } else {
        screen->UnlockRareMysteryBox(std::move(open));
    }
}

// Asks for the box to be opened by one signal and takes the answer from another. A box that is not
// configured, or gets no answer, is marked as failed so that the queue can move past it.
std::optional<data::GameElementData> UnlockService::CollectMysteryBoxStuff() {
    const std::optional<data::ItemConfigData> box = _itemConfigModel->GetItem(_mysteryBoxId);
    if (!box) {
        _failedBoxes.insert(_mysteryBoxId);
        return std::nullopt;
    }

    // The answer comes within the dispatch, or never; the listener must not stay for a later box.
    auto answer = std::make_shared<std::optional<data::MysteryBoxData>>();
    // Listening starts before the dispatch, since the answer arrives during it. The listener
    // shares ownership of the slot it writes to.
    const monetization::MysteryBoxOpenedSignal::Listener listener =
        _mysteryBoxOpenedSignal->AddOnce([answer](const data::MysteryBoxData& opened) { *answer = opened; });
    _openMysteryBoxSignal->Dispatch(*box);
    _mysteryBoxOpenedSignal->RemoveListener(listener);

    if (!*answer) {
        engine::LogError("{} - the box {} could not be opened; it waits for the next visit to the map", kTag,
                         _mysteryBoxId);
        _failedBoxes.insert(_mysteryBoxId);
        return std::nullopt;
    }
    if ((*answer)->rewards.empty()) return std::nullopt;
    // Only the first reward is passed to the screen.
    return (*answer)->rewards.front();
}

}  // namespace glitzway::screens
