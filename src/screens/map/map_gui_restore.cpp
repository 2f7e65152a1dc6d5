/*
 * Asks the billing service to restore earlier purchases and keeps the contacting panel up from the
 * request until the restored signal arrives.
 */
#include "screens/map/map_gui_restore.h"

#include "engine/storage/preferences.h"

namespace glitzway::screens {
namespace {

constexpr std::string_view kPurchasesRestored = "PurchasesRestored";

}  // namespace

void MapGuiRestore::Describe(engine::Fields& fields) {
    fields("ButtonRestorePurchases", _buttonRestorePurchases);
    fields("contactingStorePanel", _contactingStorePanel);
}

void MapGuiRestore::Inject(engine::Injector& inject) {
    inject(_networkCheck, _billingService, _purchasesRestoredSignal);
}

void MapGuiRestore::HideButton() {
    engine::SetActive(_buttonRestorePurchases, false);
}

void MapGuiRestore::OnButtonRestorePurchase() {
    // Leaving here without a connection means that no panel is shown and no listener stays behind.
    if (!_networkCheck->HasInternetConnection()) return;
    engine::SetActive(_contactingStorePanel, true);
    // Attached before the request, so that an answer given during the call itself is still heard.
    _purchasesRestoredSignal->AddOnce({this, &MapGuiRestore::RestorePurchaseComplete});
    _billingService->RestorePurchases();
}

void MapGuiRestore::RestorePurchaseComplete(bool /*done*/) {
    engine::Preferences::SetInt(kPurchasesRestored, 1);
    // The panel closes whatever result the signal carries.
    engine::SetActive(_contactingStorePanel, false);
}

}  // namespace glitzway::screens
