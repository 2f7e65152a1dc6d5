#pragma once

#include <optional>

#include "monetization/store/i_store_manager.h"

namespace glitzway::screens {

/// What buying the coin doubler on a run's result pays: the run's coins once more, and the coin count goes on from
/// them to twice them. Only an answer that carries a successful purchase in the app store pays; the store manager's
/// own result code is not asked. The coins of the run itself are credited with the run's progress, not here.
struct DoublerCredit {
    int coins = 0;
    int countFrom = 0, countTo = 0;

    static std::optional<DoublerCredit> For(const monetization::BuyItemResult& result, int runCoins) {
        const bool paid = result.purchaseIAPResult &&
                          result.purchaseIAPResult->result == monetization::PurchaseIAPResultCode::Success;
        if (!paid) return std::nullopt;
        return DoublerCredit{.coins = runCoins, .countFrom = runCoins, .countTo = 2 * runCoins};
    }
};

}  // namespace glitzway::screens
