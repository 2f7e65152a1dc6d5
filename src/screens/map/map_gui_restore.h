#pragma once

#include "monetization/store/i_billing_service.h"
#include "monetization/store/store_signals.h"
#include "screens/view_part.h"
#include "server/reachability/network_check.h"

namespace glitzway::screens {

class MapGuiControl;

/// The settings' restore of purchases: with a connection it asks the billing service and shows that the store is
/// being contacted until the answer comes.
class MapGuiRestore : public ViewPart<MapGuiControl> {
public:
    using ViewPart::ViewPart;

    void Describe(engine::Fields& fields) override;
    void Inject(engine::Injector& inject) override;

    /// The map starts with the entry hidden.
    void HideButton();
    void OnButtonRestorePurchase();

private:
    void RestorePurchaseComplete(bool done);

    engine::Ref<engine::GameObject> _buttonRestorePurchases, _contactingStorePanel;

    engine::Injected<server::NetworkCheck> _networkCheck;
    engine::Injected<monetization::IBillingService> _billingService;
    engine::Injected<monetization::PurchasesRestoredSignal> _purchasesRestoredSignal;
};

}  // namespace glitzway::screens
