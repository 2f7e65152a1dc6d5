/*
 * Starts restores of earlier purchases and remembers that one has ended. A restore begins either
 * from a request, whose command waits for PurchasesRestoredSignal, or by itself on Android once
 * billing is ready. The remembered value is a preference that the restore button reads when it
 * starts and that a new purchase resets.
 */
#include "monetization/store/restore_commands.h"

#include "engine/base/application.h"
#include "engine/base/log.h"
#include "engine/storage/preferences.h"
#include "monetization/store/i_billing_service.h"

namespace glitzway::monetization {

using engine::LogInfo;

void RequestRestoreCommand::Inject(engine::Injector& inject) {
    inject(_billingService, _purchasesRestoredSignal);
}

// Retain and the listener come before RestorePurchases, so a restore that ends inside that call
// still reaches OnPurchasesRestored. AddOnce drops the listener after one call, so nothing has to
// remove it.
void RequestRestoreCommand::Execute() {
    Retain();
    _purchasesRestoredSignal->AddOnce({this, &RequestRestoreCommand::OnPurchasesRestored});
    LogInfo("RequestRestoreCommand.Execute - requesting restore");
    _billingService->RestorePurchases();
}

// The outcome is ignored: a failed restore must release the command too, or it would stay
// retained.
void RequestRestoreCommand::OnPurchasesRestored(bool) {
    LogInfo("RequestRestoreCommand.OnPurchasesRestored : result");
    Release();
}

void PurchasesRestoredCommand::Execute() {
    engine::Preferences::SetInt(kRestoredPurchasesKey, 1);
}

void BillingReadyCommand::Inject(engine::Injector& inject) {
    inject(_billingService);
}

void BillingReadyCommand::Execute() {
    const bool verbose = engine::Application::isDebugBuild();
    if (verbose) LogInfo("BillingReadyCommand.Execute");
    // Elsewhere a restore has to be requested, which is what RequestRestoreCommand does.
    if (engine::Application::platform() != engine::Platform::Android) return;
    if (verbose) LogInfo("BillingReadyCommand - Android platform detected, automatically restoring purchases.");
    _billingService->RestorePurchases();
}

}  // namespace glitzway::monetization
