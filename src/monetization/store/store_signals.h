#pragma once

#include "data/catalog/iap_config_model.h"
#include "data/catalog/item_config_data.h"
#include "engine/events/signal.h"
#include "monetization/billing/purchase_result.h"

namespace glitzway::monetization {

struct RequestPurchaseInAppItemSignal : engine::Signal<data::IAPConfigData> {};
/// The store's verdict, before anything is granted. It also comes unasked, for a product that is restored.
struct PurchasedIAPSignal : engine::Signal<PurchaseIAPResult> {};
/// Follows each verdict, once what was bought has been granted.
struct IAPPurchaseDoneSignal : engine::Signal<PurchaseIAPResult> {};

struct RequestRestoreSignal : engine::Signal<> {};
/// With whether the restore succeeded.
struct PurchasesRestoredSignal : engine::Signal<bool> {};
struct BillerInitDoneSignal : engine::Signal<BillerErrors> {};

/// An item of type Reward was bought for currency.
struct RewardItemBoughtSignal : engine::Signal<data::ItemConfigData> {};
struct VibrationSignal : engine::Signal<> {};

}  // namespace glitzway::monetization
