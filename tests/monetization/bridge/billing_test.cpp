#include <gmock/gmock.h>

#include "bridge_fixture.h"
#include "engine/storage/preferences.h"
#include "engine/ui/ui_query.h"
#include "standin/device/system_sheet.h"

namespace glitzway::tests {
namespace {

using namespace engine;
using namespace monetization;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;

class Billing : public BridgeTest {
protected:
    // Billing is not available between Launch and InitBilling, which is why one test calls them
    // separately.
    void Connect(Platform platform = Platform::Android, const std::string& config = {}) {
        Launch(platform, config);
        Client().InitBilling();
    }

    /// And grants it, as the game does.
    void Buy(const std::string& item, std::initializer_list<std::string_view> answers = {"Buy"}) {
        // What earlier steps left behind is dropped, so that a test sees only the events and calls
        // of this purchase. FinishPurchase is called whatever the answers were, and after a
        // refusal it must find nothing to finish.
        TakeEvents();
        TakeCalls();
        Client().PurchaseItem(item);
        for (std::string_view answer : answers) Tap(answer);
        Client().FinishPurchase(item);
    }

    static std::vector<std::string> SheetTexts() {
        std::vector<std::string> texts;
        for (const auto& visible : VisibleTexts()) texts.push_back(visible.text);
        return texts;
    }

    static IOvraBilling& Client() { return *Manager().GetBilling(); }
};

TEST_F(Billing, KnowsAProductByEitherIdAndSkipsBadEntries) {
    // Three entries have to be skipped without losing the rest: a type in the wrong case, one
    // without a store id, and a number in place of an object. The text "TRUE" is accepted for
    // noAds.
    Connect(Platform::Android, R"({"billing": {"iaps": [
        {"type": "consumable", "id": "vault", "iapId": "coins.4"},
        {"type": "Consumable", "id": "wrongCase", "iapId": "coins.1"},
        {"type": "consumable", "id": "noStoreId"}, 7,
        {"type": "non-consumable", "id": "quiet", "iapId": "coins.40", "noAds": "TRUE"}]}})");
    EXPECT_THAT(TakeEvents(), ElementsAre("billing NO_ERROR"));
    // Products are announced by store id and in the order of the configuration. The store gives no
    // price for coins.40, which is announced all the same, with an empty one.
    EXPECT_THAT(TakeCalls(), ElementsAre(R"(addProduct("coins.4", "$19.99", false))",
                                         R"(addProduct("coins.40", "", false))", "cancelPurchaseAd()"));
    for (const char* id : {"vault", "coins.4"}) {
        EXPECT_EQ(Client().GetPriceInLocalCurrency(id), Decimal::Parse("19.99"));
        EXPECT_EQ(Client().GetISOCurrencySymbol(id), "USD");
        EXPECT_TRUE(Client().IsConsumable(id));
        EXPECT_FALSE(Client().IsNoAdsItem(id)) << "its id is only a part of the no-adverts product's";
    }
    EXPECT_TRUE(Client().IsNoAdsItem("quiet"));
    EXPECT_EQ(Client().GetMainId("coins.4"), "vault");
    // A skipped entry is unknown to the client, and its price comes back as an empty text.
    EXPECT_EQ(Client().GetLocalizedPriceString("wrongCase"), "");
}

TEST_F(Billing, EachAnswerToTheSheetGivesOneResult) {
    Connect();
    struct Row {
        std::initializer_list<std::string_view> answers;
        const char* result;
        bool completed;
    };
    // The successful row is repeated at the end to show that the refusals before it leave the
    // store ready for another purchase.
    for (auto [answers, result, completed] : {Row{{"Buy"}, "Success NO_ERROR", true},
                                              {{"Cancel"}, "Cancelled NO_ERROR", false},
                                              {{"Try a declined payment", "OK"}, "Failed PAYMENT_DECLINED", false},
                                              {{"Try a failed payment", "OK"}, "Failed UNKNOWN", false},
                                              {{"Buy"}, "Success NO_ERROR", true}}) {
        Buy("coins.1", answers);
        EXPECT_THAT(TakeEvents(), ElementsAre(fmt::format("purchase coins.1 {}", result)));
        // The SDK hears once about every ending, with true for the success alone.
        EXPECT_THAT(TakeCalls(), ElementsAre(fmt::format("purchaseCampaignCompleteTransaction({})", completed)));
        EXPECT_FALSE(Client().IsPurchaseInProgress());
    }
    // A consumable is listed once for each time it was bought: two of the five rows succeeded, so
    // there are two entries.
    EXPECT_EQ(Preferences::GetString("OVRABillingIAPs"), "coins.1;coins.1");
}

TEST_F(Billing, TheSheetSaysWhyTheStoreTookNothingAndThePurchaseEndsOnlyOnceThatIsClosed) {
    Connect(Platform::Android, R"({"billing": {"iaps": [{"type": "consumable", "id": "coins.1", "iapId": "coins.1"},
        {"type": "non-consumable", "id": "NoAds", "iapId": "NoAds"},
        {"type": "consumable", "id": "coins.40", "iapId": "coins.40"}]}})");
    // Bought beforehand so that asking for it again below leads to the page that says it is
    // already owned.
    Buy("NoAds");
    struct Row {
        const char* item;
        /// None where the store refuses the purchase before any choice.
        const char* answer;
        std::vector<std::string> said;
        const char* result;
    };
    for (const auto& [item, answer, said, result] :
         {Row{"coins.1", "Try a declined payment", {"Payment declined", "Nothing was charged."}, "PAYMENT_DECLINED"},
          {"coins.1",
           "Try a failed payment",
           {"Payment failed", "The store could not finish the payment. Nothing was charged."},
           "UNKNOWN"},
          {"NoAds", nullptr, {"Already yours", "This is yours already, so nothing was charged."}, "NO_ERROR"},
          {"coins.40",
           nullptr,
           {"Not available", "This is not on sale at the moment. Nothing was charged."},
           "PRODUCT_UNAVAILABLE"}}) {
        // Every refusal is run twice, closed once by its button and once by the back key, and both
        // must give the same single result.
        for (bool byBackKey : {false, true}) {
            TakeEvents();
            Client().PurchaseItem(item);
            if (answer) Tap(answer);
            // Leaves time for a result that is sent too early to show up in the checks that
            // follow.
            StepSeconds(0.5f);
            EXPECT_THAT(SheetTexts(), IsSupersetOf(said)) << item;
            // Only one page may be visible, so the headings of the others and the Buy button must
            // be absent. The page's own heading is the first of its texts and is left out of this
            // check.
            for (const char* other : {"Buy", "Payment declined", "Payment failed", "Already yours", "Not available"}) {
                if (other != said.front()) {
                    EXPECT_THAT(SheetTexts(), Not(Contains(other))) << item;
                }
            }
            EXPECT_THAT(TakeEvents(), IsEmpty()) << item << ": the player has not read it yet";
            EXPECT_TRUE(Client().IsPurchaseInProgress());

            if (byBackKey) {
                // The return value shows that there was still a sheet to cancel.
                EXPECT_TRUE(standin::SystemSheet::CancelOpenSheet());
            } else {
                Tap("OK");
            }
            // Owning the item already counts as a failed purchase, but with NO_ERROR as its
            // reason. A game that looks only at the reason could not tell this from a success.
            EXPECT_THAT(TakeEvents(), ElementsAre(fmt::format("purchase {} Failed {}", item, result)))
                << item << (byBackKey ? " by the back key" : "");
            EXPECT_THAT(SheetTexts(), Not(Contains(said.front())));
        }
    }
}

TEST_F(Billing, APurchaseThatCannotStartFailsUnlessAnotherIsInProgress) {
    Launch();
    // Billing has not been initialised yet, so the purchase fails at once and without a sheet. The
    // same holds for the unknown yacht once it has been.
    Client().PurchaseItem("coins.1");
    Client().InitBilling();
    Client().PurchaseItem("yacht");
    EXPECT_THAT(TakeEvents(), ElementsAre("purchase coins.1 Failed PURCHASING_UNAVAILABLE", "billing NO_ERROR",
                                          "purchase yacht Failed PRODUCT_UNAVAILABLE"));

    // The sheet for coins.1 is left open. The request for coins.2 is then dropped without a
    // result, and the tap on Buy inside the helper answers the sheet that was already there.
    Client().PurchaseItem("coins.1");
    Buy("coins.2");
    EXPECT_THAT(TakeEvents(), ElementsAre("purchase coins.1 Success NO_ERROR"));

    // A configuration without products is reported as such, and the purchase of coins.1 that was
    // left unfinished above is not delivered either.
    Connect(Platform::Android, "{}");
    EXPECT_THAT(TakeEvents(), ElementsAre("billing NO_PRODUCTS_AVAILABLE"));
}

TEST_F(Billing, WhatIsOwnedIsRestoredOnceOnANewInstallation) {
    Connect();
    Buy("coins.1");
    Buy("NoAds");
    // These are the calls for NoAds alone, since Buy dropped those for coins.1 when it began.
    EXPECT_THAT(TakeCalls(), IsSupersetOf({"purchaseAd()", R"(itemPurchased("NoAds"))"}));
    TakeEvents();
    Client().PurchaseItem("NoAds");
    Tap("OK");
    EXPECT_THAT(TakeEvents(), ElementsAre("purchase NoAds Failed NO_ERROR"));

    // Clearing the preferences is what makes this a new installation: the game's record is gone,
    // but the store still knows its buyer.
    Preferences::DeleteAll();
    Connect();
    // Only NoAds comes back. coins.1 is a consumable that was finished, so the store has nothing
    // left to restore for it.
    EXPECT_THAT(TakeEvents(), ElementsAre("billing NO_ERROR", "purchase NoAds Success NO_ERROR"));
    EXPECT_TRUE(Client().IsRestoreInProgress());
    Client().FinishPurchase("NoAds");

    // NoAds is on record again since it was finished, so neither the new start nor an explicit
    // restore delivers it a second time.
    Connect();
    Client().RestorePurchases();
    EXPECT_THAT(TakeEvents(), ElementsAre("billing NO_ERROR"));
    EXPECT_TRUE(Client().IsPurchased("NoAds"));
    // Owning the item also turns off the interstitial location.
    EXPECT_FALSE(Manager().GetLocationManagerService()->IsLocationReady("sceneTransitions"));

    // On iOS an explicit restore does deliver the item again, and a closing event tells the game
    // that the restore is complete.
    Connect(Platform::IOS);
    Client().RestorePurchases();
    EXPECT_THAT(TakeEvents(), ElementsAre("billing NO_ERROR", "purchase NoAds Success NO_ERROR", "restored true"));
}

TEST_F(Billing, AStoreDeliversAPurchaseAgainAtEachStartUntilItIsFinished) {
    Connect();
    TakeEvents();
    Client().PurchaseItem("coins.1");
    Tap("Buy");
    EXPECT_THAT(TakeEvents(), ElementsAre("purchase coins.1 Success NO_ERROR"));
    // Two starts show that a delivery does not count as finishing: the purchase returns until the
    // game confirms it.
    for (int start = 0; start < 2; ++start) {
        Connect();
        EXPECT_THAT(TakeEvents(), ElementsAre("billing NO_ERROR", "purchase coins.1 Success NO_ERROR")) << start;
    }
    EXPECT_THAT(Preferences::GetString("OVRABillingIAPs"), IsEmpty()) << "nothing is bought until it is granted";

    Client().FinishPurchase("coins.1");
    EXPECT_EQ(Preferences::GetString("OVRABillingIAPs"), "coins.1");
    // Once finished, the purchase is no longer delivered. The record stays at one entry even if
    // the game finishes it again, so a repeated call is not counted as another purchase.
    Connect();
    EXPECT_THAT(TakeEvents(), ElementsAre("billing NO_ERROR"));
    Client().FinishPurchase("coins.1");
    EXPECT_EQ(Preferences::GetString("OVRABillingIAPs"), "coins.1") << "a second finish finds nothing to finish";
}

TEST_F(Billing, ASubscriptionsTokenGoesToTheSdkButToNoLog) {
    // The game's id and the store's differ here: the item is bought and looked up as club, while
    // the SDK is told of NoAds.
    Connect(Platform::Android, R"({"billing": {"iaps": [{"type": "subscription", "id": "club", "iapId": "NoAds"}]}})");
    Buy("club");
    EXPECT_THAT(TakeCalls(), Contains(R"(sendTransactionData("{"trialPeriod":"Unsupported","productId":"NoAds",)"
                                      R"("transactionId":"TEST-000001","originalTransactionId":"token-TEST-000001",)"
                                      R"x("price":"2.99","currency":"USD"}"))x"));
    EXPECT_TRUE(Client().IsPurchased("club"));
    // A subscription counts as purchased without being added to the saved list.
    EXPECT_THAT(Preferences::GetString("OVRABillingIAPs"), IsEmpty());
    // The call itself is logged once, so the check below is made on a log that does mention it.
    // The token appears in the data for the SDK, but must not appear in any line.
    EXPECT_EQ(Logged("calling sendTransactionData"), 1);
    EXPECT_THAT(logLines, Not(Contains(HasSubstr("token-"))));
}

}  // namespace
}  // namespace glitzway::tests
