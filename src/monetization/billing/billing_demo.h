#pragma once

#include "engine/scene/behaviour.h"
#include "monetization/billing/purchase_result.h"

namespace glitzway::monetization {

/// A panel for trying the billing client by hand: each button passes its number, and the item id is what the input
/// field among its children holds. Answers go to the log.
class BillingDemo : public engine::Behaviour {
public:
    void Describe(engine::Fields& fields) override;
    void onClick(int button);
    void onBillingPurchased(const PurchaseIAPResult& result);
};

}  // namespace glitzway::monetization
