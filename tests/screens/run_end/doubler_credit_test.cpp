/*
 * Runs purchase results and coin counts of a run through DoublerCredit::For and compares what
 * comes back with the credit each case expects. The cases share one loop, and the label of a case
 * tells which one failed.
 */
#include "screens/run_end/doubler_credit.h"

#include <gtest/gtest.h>

namespace glitzway::screens {
namespace {

using monetization::BuyItemResult;
using monetization::BuyItemResultCode;
using monetization::PurchaseIAPResult;
using monetization::PurchaseIAPResultCode;

TEST(DoublerCreditTest, OnlyASuccessfulPurchaseInTheAppStorePaysTheRunsCoinsOnceMore) {
    struct Case {
        std::string_view label;
        BuyItemResult result;
        int runCoins;
        // Empty means that no credit is due. That is not the same as a credit of nothing: a bought
        // doubler after a run with 0 coins still gives {0, 0, 0}.
        std::optional<DoublerCredit> credit;
    };
    const auto bought = [](PurchaseIAPResultCode code, BuyItemResultCode store = BuyItemResultCode::Success) {
        return BuyItemResult{.resultCode = store, .purchaseIAPResult = PurchaseIAPResult{.result = code}};
    };
    for (const auto& [label, result, runCoins, credit] : {
             Case{"bought", bought(PurchaseIAPResultCode::Success), 120, DoublerCredit{120, 120, 240}},
             Case{"bought after a run without coins", bought(PurchaseIAPResultCode::Success), 0,
                  DoublerCredit{0, 0, 0}},
             Case{"the store's own code is not asked", bought(PurchaseIAPResultCode::Success, BuyItemResultCode::Error),
                  50, DoublerCredit{50, 50, 100}},
             Case{"cancelled", bought(PurchaseIAPResultCode::Cancelled), 120, std::nullopt},
             Case{"failed", bought(PurchaseIAPResultCode::Failed), 120, std::nullopt},
             Case{"never reached the app store", BuyItemResult{}, 120, std::nullopt},
         }) {
        const std::optional<DoublerCredit> paid = DoublerCredit::For(result, runCoins);
        // The assertion ends the test when only one side holds a credit, so the lines below never
        // read an empty optional.
        ASSERT_EQ(paid.has_value(), credit.has_value()) << label;
        if (!paid) continue;
        EXPECT_EQ(paid->coins, credit->coins) << label;
        EXPECT_EQ(paid->countFrom, credit->countFrom) << label;
        EXPECT_EQ(paid->countTo, credit->countTo) << label;
    }
}

}  // namespace
}  // namespace glitzway::screens
