// The map HUD's restore of purchases.
#include "engine/storage/preferences.h"
#include "screens/map/map_gui_control.h"

namespace glitzway::screens {
namespace {

constexpr std::string_view kPurchasesRestored = "PurchasesRestored";

}  // namespace

void MapGuiControl::OnButtonRestorePurchase() {
    if (!_networkCheck->HasInternetConnection()) return;
    engine::SetActive(_contactingStorePanel, true);
    _purchasesRestoredSignal->AddOnce({this, &MapGuiControl::RestorePurchaseComplete});
    _billingService->RestorePurchases();
}

void MapGuiControl::RestorePurchaseComplete(bool /*done*/) {
    engine::Preferences::SetInt(kPurchasesRestored, 1);
    engine::SetActive(_contactingStorePanel, false);
}

}  // namespace glitzway::screens
