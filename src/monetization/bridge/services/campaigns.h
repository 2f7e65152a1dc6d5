#pragma once

#include <optional>
#include <string>

#include "monetization/bridge/ovra_service.h"

namespace glitzway::monetization {

/// The SDK's remote configuration.
class IOvraExternalConfiguration : public IOvraService {
public:
    virtual std::optional<std::string> GetExperimentGroup() = 0;
};

/// Tells the SDK's purchase campaigns what is for sale and what was bought. Products go by their store ids.
class IOvraInAppPurchase : public IOvraService {
public:
    virtual void PurchaseCampaignCompleteTransaction(bool result) = 0;
    virtual void AddProduct(const std::string& id, const std::string& price, bool isPurchased) = 0;
    virtual void ItemPurchased(const std::string& id) = 0;
};

std::unique_ptr<IOvraService> CreateOvraExternalConfiguration();
std::unique_ptr<IOvraService> CreateOvraInAppPurchase();

}  // namespace glitzway::monetization
