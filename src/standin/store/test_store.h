#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/purchasing/purchasing.h"
#include "engine/resources/asset.h"

namespace glitzway::standin {

class StoreSheet;

/// What the test store sells.
struct TestStoreSettings : engine::Asset {
    struct Listing {
        void Describe(engine::Fields& fields);

        std::string id;
        std::string title;
        std::string description;
        /// As text, to stay exact: "4.99".
        std::string price;
    };

    void Describe(engine::Fields& fields) override;
    void OnLoaded() override;

    std::string currency;
    std::string currencySign;
    std::vector<Listing> products;
};

/// An app store in which no money moves. The player's account is a file in the data folder, left alone while another
/// game holds the folder. Which of its transactions this installation has completed is in the preferences, and the
/// others are delivered as the store connects.
class TestStore : public engine::Object, public engine::IStoreController {
public:
    void Initialize(engine::Ref<engine::IStoreListener> listener,
                    const std::vector<engine::ProductDefinition>& definitions) override;
    std::span<const engine::Product> products() const override { return _products; }
    void InitiatePurchase(const std::string& storeSpecificId) override;
    void ConfirmPendingPurchase(const engine::Product& product) override;
    void RestoreTransactions(engine::Delegate<bool> finished) override;

private:
    struct Account {
        void Describe(engine::Fields& fields);

        int transactionCount = 0;
        /// The id of the transaction by which the player holds each product.
        std::map<std::string, std::string> held;
    };

    void LoadAccount();
    void SaveAccount();
    /// Gives receipts to the products that the account holds, and to no others.
    void ShowHoldings();
    void OnChosen(engine::Product product, const std::string& choice);
    /// By value, because completing a consumable takes its receipt away.
    void Deliver(engine::Product product);

    engine::Ref<engine::IStoreListener> _listener;
    std::vector<engine::Product> _products;
    Account _account;
    engine::Ref<StoreSheet> _sheet;
};

}  // namespace glitzway::standin
