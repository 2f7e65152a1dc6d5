#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/base/decimal.h"
#include "engine/events/event.h"

namespace glitzway::engine {

enum class ProductType { Consumable, NonConsumable, Subscription };

/// A product that the game wants to sell.
struct ProductDefinition {
    std::string id;
    ProductType type = ProductType::Consumable;
    /// Its id in one store, and the name of that store.
    std::string storeSpecificId;
    std::string storeName;
};

/// What the store says of a product, in the player's language and currency. Empty for one that it does not sell.
struct ProductMetadata {
    std::string localizedTitle;
    std::string localizedDescription;
    std::string localizedPriceString;
    Decimal localizedPrice;
    std::string isoCurrencyCode;
};

struct SubscriptionInfo {
    bool isSubscribed = false;
    /// Not every store can tell.
    std::optional<bool> isFreeTrial;
};

struct Product {
    ProductDefinition definition;
    ProductMetadata metadata;
    /// These two are there while the player owns it, and for a consumable while it is being delivered.
    std::optional<std::string> receipt;
    std::optional<std::string> transactionId;
    SubscriptionInfo subscription;
};

enum class InitializationFailureReason { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };

enum class PurchaseFailureReason {
    PurchasingUnavailable,
    ExistingPurchasePending,
    ProductUnavailable,
    SignatureInvalid,
    UserCancelled,
    PaymentDeclined,
    DuplicateTransaction,
    Unknown
};

/// A pending purchase is delivered again at every start until it is confirmed.
enum class PurchaseProcessingResult { Complete, Pending };

class IStoreController;

/// The game's side of a store. All calls come on the main loop.
class IStoreListener {
public:
    virtual ~IStoreListener() = default;

    virtual void OnInitialized(Ref<IStoreController> controller) = 0;
    virtual void OnInitializeFailed(InitializationFailureReason reason) = 0;
    /// A purchase has been paid for, just now or before this installation saw it.
    virtual PurchaseProcessingResult ProcessPurchase(const Product& product) = 0;
    virtual void OnPurchaseFailed(const Product& product, PurchaseFailureReason reason) = 0;
};

/// An app store.
class IStoreController {
public:
    virtual ~IStoreController() = default;

    /// Ends in `OnInitialized` or `OnInitializeFailed`.
    virtual void Initialize(Ref<IStoreListener> listener, const std::vector<ProductDefinition>& definitions) = 0;
    /// One for each definition, in their order.
    virtual std::span<const Product> products() const = 0;
    const Product* WithStoreSpecificId(std::string_view id) const;

    /// Ends in `ProcessPurchase` or `OnPurchaseFailed`.
    virtual void InitiatePurchase(const std::string& storeSpecificId) = 0;
    virtual void ConfirmPendingPurchase(const Product& product) = 0;

    /// Apple's store only: delivers again all that the player owns, then says whether that worked.
    virtual void RestoreTransactions(Delegate<bool> finished) = 0;
    /// Apple's store only: a purchase waits for someone else's approval.
    Event<const Product&> purchaseDeferred;
};

namespace Purchasing {

/// For the host: gives the device its store.
void Mount(Ref<IStoreController> store);
/// Connects to the device's store. Without one, purchasing is unavailable.
void Initialize(Ref<IStoreListener> listener, const std::vector<ProductDefinition>& definitions);

}  // namespace Purchasing
}  // namespace glitzway::engine
