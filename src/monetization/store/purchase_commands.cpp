/*
 * Carries a real-money purchase from the request to the grant as a set of separate commands. One
 * asks the billing service for a product and stays alive until a result for that product arrives
 * on PurchasedIAPSignal. Another takes a result, grants the item inside a unit of work and
 * announces the outcome on IAPPurchaseDoneSignal, while a third reports price and product to
 * analytics. The commands do not call one another; signals and the injected result tie them
 * together. Two small ones credit currency and open the shop popup.
 */
#include "monetization/store/purchase_commands.h"

#include "data/catalog/item_config_model.h"
#include "data/database/unit_of_work.h"
#include "data/economy/currency_state_model.h"
#include "data/parameters/general_parameter_config_model.h"
#include "data/settings/settings_state_model.h"
#include "engine/base/application.h"
#include "engine/base/text.h"
#include "engine/storage/preferences.h"
#include "monetization/adverts/i_banner_ads.h"
#include "monetization/analytics/i_analytics_service.h"
#include "monetization/store/i_billing_service.h"
#include "monetization/store/restore_commands.h"
#include "presentation/modals/app_modal_handle.h"
#include "presentation/modals/modality_manager.h"

namespace glitzway::monetization {

using engine::LogInfo;
using presentation::AppModalHandle;

void PurchaseInAppItemCommand::Inject(engine::Injector& inject) {
    GameCommand::Inject(inject);
    inject.Argument(_iap);
    inject(_billingService, _modalityManager, _purchasedIAPSignal, _parameters);
}

// Retain keeps the command alive after Execute returns, since the result may come much later. The
// listener and the popup are in place before PurchaseItem, so a result raised inside that call is
// still heard and finds the popup to close.
void PurchaseInAppItemCommand::Execute() {
    LogInfo("PurchaseInAppItemCommand.Execute of {}", _iap.id);
    Retain();
    // OnPurchased compares this with the id in the result, so it has to be the store's product id
    // and not the config id in _iap.id.
    _productId = data::IAPConfigModel::GetIAPId(_iap);
    _purchasedIAPSignal->AddListener({this, &PurchaseInAppItemCommand::OnPurchased});
    if (ShowsWaitingModal()) {
        _waitingModal = _modalityManager->Add(std::make_shared<AppModalHandle>("GamePopups/WaitForPurchaseModal"),
                                              /*isOverriding=*/true, /*isStacking=*/true);
    }
    // Clears the 1 that PurchasesRestoredCommand writes. RestoreButtonView reads the value in
    // Start, so a restore button that starts after this is not disabled on account of an earlier
    // restore.
    engine::Preferences::SetInt(kRestoredPurchasesKey, 0);
    _billingService->PurchaseItem(_productId);
}

// On other platforms the && stops before the parameter is read. _waitingModal then stays null,
// which is why OnPurchased tests it.
bool PurchaseInAppItemCommand::ShowsWaitingModal() const {
    const engine::Platform platform = engine::Application::platform();
    return (platform == engine::Platform::IOS || platform == engine::Platform::Editor) &&
           _parameters->GetBool("ShouldShowWaitingModal", true);
}

void PurchaseInAppItemCommand::OnPurchased(const PurchaseIAPResult& result) {
    // Results for other products travel on the same signal, for instance during a restore. They
    // leave this command waiting, with its listener and popup untouched.
    if (result.purchasedItem.id != _productId) return;
    if (_waitingModal) _waitingModal->Close();
    // The result code is not examined, so a failed purchase ends the wait just as a successful one
    // does. The listener is removed before Release gives up the hold taken in Execute, so the
    // signal is not left pointing at a command that may be gone.
    _purchasedIAPSignal->RemoveListener({this, &PurchaseInAppItemCommand::OnPurchased});
    Release();
}

void IAPPurchasedCommand::Inject(engine::Injector& inject) {
    GameCommand::Inject(inject);
    inject.Argument(_result);
    inject(_itemConfigModel, _iapConfigModel, _settings, _gameDB, _billingService, _bannerAds,
           _collectGameElementsSignal, _iapPurchaseDoneSignal);
}

void IAPPurchasedCommand::Execute() {
    const std::string productId = _result.purchasedItem.id;
    logger->Log(Tag(), "IAP id: " + productId);
    if (_result.result != PurchaseIAPResultCode::Success) {
        logger->Log(Tag(), "Purchase failed");
        Fail();
        return _iapPurchaseDoneSignal->Dispatch(_result);
    }

    // Opened ahead of the duplicate check and the grant, so that the writes up to Commit belong to
    // one unit, including those made by listeners of the signals dispatched below.
    data::UnitOfWork work(*_gameDB);
    const std::optional<std::string> transaction = _result.purchasedItem.transactionId;
    // Only a transaction id can reveal a repeat. A result without one goes straight to Grant and
    // leaves no record.
    if (transaction && _settings->WasGranted(*transaction)) {
        // The store delivers again what it was not told was done. Analytics heard of it the first time.
        logger->Log(Tag(), "The transaction " + *transaction + " is granted already");
        // _result keeps its Success code here, so a buyer waiting on the done signal still hears
        // that the purchase went through, and FinishPurchase below is still reached.
        Fail();
    } else if (Grant(productId)) {
        if (transaction) _settings->RecordGrant(*transaction);
    } else {
        // Left with the store, which delivers it again to a version of the game that knows it.
        logger->LogError(Tag(), "Could not find item config id for iap + " + productId);
        // The store reported success, so the code is rewritten before the dispatch. Otherwise
        // StoreManager would resolve the buyer's promise as paid although nothing was granted. The
        // return also skips FinishPurchase.
        _result.result = PurchaseIAPResultCode::Failed;
        _result.error = BillerErrors::PRODUCT_UNAVAILABLE;
        Fail();
        return _iapPurchaseDoneSignal->Dispatch(_result);
    }
    // Has to stay ahead of Commit. StoreManager resolves the buyer's promise during this dispatch,
    // and the callbacks on that promise write the contents of a pack or put an upgrade in use.
    _iapPurchaseDoneSignal->Dispatch(_result);
    if (work.Commit()) _billingService->FinishPurchase(productId);
}

// Goes from product id to IAP config to item. Both lookups come before the first change, so false
// means that nothing was granted.
bool IAPPurchasedCommand::Grant(const std::string& productId) {
    const std::optional<data::IAPConfigData> iap = _iapConfigModel->GetIAPByPurchaseId(productId);
    const std::optional<data::ItemConfigData> item =
        iap ? _itemConfigModel->GetItemByIapConfigId(iap->id) : std::nullopt;
    if (!item) return false;

    _collectGameElementsSignal->Dispatch({data::ItemConfigModel::ToGameElement(*item)});
    LogInfo("DidPurchaseNoAds - itemHasIAP:True, isNoAdsIAP:{}", engine::BoolText(iap->noAdsIap));
    // The flag sits on the IAP config, not on the item. The setting records that adverts are off,
    // and Hide deals with the banner at once.
    if (iap->noAdsIap) {
        LogInfo("PurchaseNoAdsCommand of {}", item->ToLogString());
        _settings->SetNoAds(true);
        _bannerAds->Hide();
    }
    _settings->SetPromotionEligibility(true);
    return true;
}

void IAPPurchasedAnalyticsCommand::Inject(engine::Injector& inject) {
    GameCommand::Inject(inject);
    inject.Argument(_result);
    inject(_billingService, _analyticsService);
}

void IAPPurchasedAnalyticsCommand::Execute() {
    // A restore delivers goods that were paid for earlier, so a report would count the same
    // revenue again. The flag belongs to the billing service and is read when this command runs;
    // it is not a mark on the result itself.
    if (_billingService->IsRestoreInProgress()) {
        return logger->Log(Tag(), "Execute - Skipping report to analytics since restore flag is set");
    }
    const std::string& id = _result.purchasedItem.id;
    _analyticsService->ReportPurchase(_billingService->GetPriceInLocalCurrency(id).ToString(),
                                      _billingService->GetISOCurrencySymbol(id), id);
}

void PurchaseCurrencyCommand::Inject(engine::Injector& inject) {
    inject.Argument(_item);
    inject(_currency);
}

void PurchaseCurrencyCommand::Execute() {
    // The costs are the amounts credited here, so an item without them changes nothing and is not
    // logged.
    if (_item.costs.empty()) return;
    LogInfo("PurchaseCurrencyCommand of {}", _item.ToLogString());
    _currency->IncreaseCurrency(_item.costs);
}

void OpenShopCommand::Inject(engine::Injector& inject) {
    inject(_modalityManager);
}

void OpenShopCommand::Execute() {
    util::CoreLogger::LogDebug("OpenShopCommand", "Execute");
    _modalityManager->Add(std::make_shared<AppModalHandle>("GamePopups/ShopModal"), /*isOverriding=*/true,
                          /*isStacking=*/false);
}

}  // namespace glitzway::monetization
