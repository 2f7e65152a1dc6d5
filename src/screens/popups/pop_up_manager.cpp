/*
 * Keeps pop-ups in a queue and shows the one at the front. Requests join at the back, and
 * ShowFirst runs when one is hidden or an interstitial ends. Dead references are dropped
 * beforehand, because ShowFirst calls the front without checking it.
 */
#include "screens/popups/pop_up_manager.h"

#include <algorithm>

namespace glitzway::screens {

void PopUpManager::Init() {
    _interstitialDoneSignal->AddListener({this, &PopUpManager::CloseAd});
}

void PopUpManager::RequestToShow(IPopupable& popup) {
    DropDead();
    _popupStack.emplace_back(popup);
    // The request stays queued, and CloseAd shows the front once the advert is done.
    if (_signalBlackboardHax->IsAdShowing()) return;
    if (_popupStack.size() == 1) popup.Show();
}

void PopUpManager::Hide(IPopupable& popup) {
    DropDead();
    const auto found = std::ranges::find(_popupStack, engine::Ref<IPopupable>(popup));
    if (found == _popupStack.end()) return;
    _popupStack.erase(found);
    ShowFirst();
}

void PopUpManager::Remove(IPopupable& popup) {
    std::erase(_popupStack, engine::Ref<IPopupable>(popup));
    DropDead();
}

void PopUpManager::CloseAd(const monetization::LocationResult& /*result*/) {
    DropDead();
    ShowFirst();
}

int PopUpManager::waiting() const {
    // Dead entries are skipped here, since a const method cannot drop them.
    return static_cast<int>(std::ranges::count_if(_popupStack, [](const auto& popup) { return bool(popup); }));
}

void PopUpManager::ShowFirst() {
    if (!_popupStack.empty()) _popupStack.front()->Show();
}

void PopUpManager::DropDead() {
    std::erase_if(_popupStack, [](const engine::Ref<IPopupable>& popup) { return !popup; });
}

}  // namespace glitzway::screens
