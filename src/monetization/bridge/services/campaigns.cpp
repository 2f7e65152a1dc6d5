/*
 * Binds the SDK's remote configuration and its purchase campaigns to the platform the game runs
 * on. The Android classes turn a call into a Java call through `java`, and their `Setup` registers
 * the delegate through which the Java side reaches the engine. The editor and iPhone classes touch
 * no Java and answer on the spot. The two functions at the end pick the class through
 * `CreateBackEnd` and hand it out as a plain `IOvraService`, so the concrete types stay private to
 * the anonymous namespace.
 */
#include "monetization/bridge/services/campaigns.h"

#include "monetization/bridge/platforms/back_ends.h"

namespace glitzway::monetization {
namespace {

class AndroidOvraExternalConfiguration : public AndroidBackEnd<IOvraExternalConfiguration> {
public:
    AndroidOvraExternalConfiguration() : AndroidBackEnd("getExtConfiguration") {}

    // The result of the registration is the result of `Setup`, so a delegate that could not be
    // registered shows up as false here.
    bool Setup() override {
        return java.RegisterDelegate("com.norvik.ovrabase.engine.EngineConfigurationDelegate",
                                     "setConfigurationDelegate",
                                     "AndroidOvraExternalConfiguration:: Setup NULL configuration delegate ");
    }

    std::optional<std::string> GetExperimentGroup() override {
        return java.Ask(engine::JavaText(), "getExperimentGroup");
    }
};

class EngineOvraExternalConfiguration : public IOvraExternalConfiguration {
    // An empty optional means that there is no experiment group, which callers must tell apart
    // from a group with a name.
    std::optional<std::string> GetExperimentGroup() override { return std::nullopt; }
};

class IphoneOvraExternalConfiguration : public IOvraExternalConfiguration {
    std::optional<std::string> GetExperimentGroup() override { return "what?"; }
};

class AndroidInAppPurchase : public AndroidBackEnd<IOvraInAppPurchase> {
public:
    AndroidInAppPurchase() : AndroidBackEnd("getInAppPurchase") {}

    bool Setup() override {
        return java.RegisterDelegate("com.norvik.ovrabase.engine.EngineInAppDelegate", "setInAppDelegate");
    }

    void PurchaseCampaignCompleteTransaction(bool result) override {
        java.Send("purchaseCampaignCompleteTransaction", result);
    }

    // The argument order is that of the Java method. The price travels as text and is not parsed
    // or checked here.
    void AddProduct(const std::string& id, const std::string& price, bool isPurchased) override {
        java.Send("addProduct", id, price, isPurchased);
    }

    void ItemPurchased(const std::string& id) override { java.Send("itemPurchased", id); }
};

/// Only Android runs campaigns.
class InertInAppPurchase : public IOvraInAppPurchase {
    void PurchaseCampaignCompleteTransaction(bool) override {}
    void AddProduct(const std::string&, const std::string&, bool) override {}
    void ItemPurchased(const std::string&) override {}
};

}  // namespace

std::unique_ptr<IOvraService> CreateOvraExternalConfiguration() {
    return CreateBackEnd<AndroidOvraExternalConfiguration, EngineOvraExternalConfiguration,
                         IphoneOvraExternalConfiguration>("External Configuration");
}

std::unique_ptr<IOvraService> CreateOvraInAppPurchase() {
    // The template arguments go Android, editor, iPhone. The last two are the same class because
    // neither has anything to do.
    return CreateBackEnd<AndroidInAppPurchase, InertInAppPurchase, InertInAppPurchase>("OvraInAppPurchase");
}

}  // namespace glitzway::monetization
