#pragma once

#include "engine/injection/command.h"
#include "monetization/store/store_signals.h"

namespace glitzway::monetization {

class IBillingService;

/// A preference that is 0 from the start of a purchase, and 1 once a restore has ended, whether or not it succeeded.
inline constexpr std::string_view kRestoredPurchasesKey = "restoredPurchases";

/// Lives until the next restore ends.
class RequestRestoreCommand : public engine::Command {
public:
    void Inject(engine::Injector& inject) override;
    void Execute() override;

private:
    void OnPurchasesRestored(bool success);

    engine::Injected<IBillingService> _billingService;
    engine::Injected<PurchasesRestoredSignal> _purchasesRestoredSignal;
};

class PurchasesRestoredCommand : public engine::Command {
public:
    void Execute() override;
};

/// Restores purchases on Android, where that needs no sign-in.
class BillingReadyCommand : public engine::Command {
public:
    void Inject(engine::Injector& inject) override;
    void Execute() override;

private:
    engine::Injected<IBillingService> _billingService;
};

}  // namespace glitzway::monetization
