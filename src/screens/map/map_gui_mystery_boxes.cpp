/*
 * Opens map mystery boxes by dispatching a box's configuration on one signal and catching the
 * drawn reward on another. The reveal screen gets a callback that does the real work: it marks the
 * level's box opened, removes it from the map, collects the reward and refreshes the balances.
 * Nothing is recorded until the screen runs that callback.
 */
#include "screens/map/map_gui_mystery_boxes.h"

#include "data/database/unit_of_work.h"
#include "monetization/rewards/first_mystery_box.h"
#include "screens/map/level_number_scipt.h"
#include "screens/map/map_gui_control.h"
#include "screens/map/map_manager.h"
#include "screens/reveals/unlock_screen.h"

namespace glitzway::screens {
namespace {

constexpr std::string_view kPremiumMysteryBox = "PremiumMysteryBox";

}  // namespace

void MapGuiMysteryBoxes::Inject(engine::Injector& inject) {
    inject(_itemConfigModel, _currencyStateModel, _mysteryBoxOpenedSignal, _openMysteryBoxSignal);
}

// The reward is caught only if the opened signal fires before Dispatch returns, because the
// listener is removed straight after. The result is none for an unknown box, for no answer and for
// an answer without rewards; of several rewards only the first is returned.
std::optional<data::GameElementData> MapGuiMysteryBoxes::OpenPremiumBox() {
    const std::optional<data::ItemConfigData> box = _itemConfigModel->GetItem(kPremiumMysteryBox);
    if (!box) return std::nullopt;
    std::optional<data::GameElementData> reward;
    // The listener writes to a local variable by reference, so it must not outlive this call.
    const auto token = _mysteryBoxOpenedSignal->AddOnce([&reward](const data::MysteryBoxData& opened) {
        if (!opened.rewards.empty()) reward = opened.rewards.front();
    });
    _openMysteryBoxSignal->Dispatch(*box);
    // A box that the command did not answer must not leave a listener for the next one.
    _mysteryBoxOpenedSignal->RemoveListener(token);
    return reward;
}

// A missing reward becomes a default element, which the reveal's callback recognises by its empty
// key.
data::GameElementData MapGuiMysteryBoxes::CollectMysteryBoxStuff() {
    return OpenPremiumBox().value_or(data::GameElementData{});
}

// The premium box is still opened, but its drawn reward is not returned: the caller shows the gift
// instead, and the gift's coins are credited here.
data::GameElementData MapGuiMysteryBoxes::CollectMysteryBoxStuffFirstHardcode() {
    OpenPremiumBox();
    const data::GameElementData gift = monetization::FirstMysteryBox::Gift();
    _currencyStateModel->IncreaseCurrency(data::CurrencyKey::SOFT, gift.value);
    return gift;
}

void MapGuiMysteryBoxes::RevealMapMysteryBox(int level) {
    engine::Ref<UnlockScreen> screen = UnlockScreen::Create();
    if (!screen) return;
    // The box counts as opened only once its reward is drawn: a reveal closed unopened leaves it on the map.
    screen->UnlockRareMysteryBox(
        [gui = engine::Ref<MapGuiControl>(_view), level]() -> std::optional<data::GameElementData> {
            // The reveal can outlast the map, so the HUD is checked before any state changes.
            if (!gui) return std::nullopt;
            // Declared before the first change and alive to the end of the callback, so the opened
            // mark and the credited reward fall within the same unit of work.
            data::UnitOfWork work(*gui->playerState);
            gui->playerState->SetMysteryBoxOpened(level);
            if (LevelNumberScipt* place = gui->_manager->PlaceholderOfLevel(level)) place->destroyMysteryBox();
            data::GameElementData reward = monetization::FirstMysteryBox::OnMap(level)
                                               ? gui->CollectMysteryBoxStuffFirstHardcode()
                                               : gui->CollectMysteryBoxStuff();
            gui->UpdateBalances();
            if (reward.key.empty()) return std::nullopt;
            return reward;
        });
}

}  // namespace glitzway::screens
