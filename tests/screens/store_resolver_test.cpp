/*
 * Calls the store resolver directly in a running game, after writing catalogue rows for it to look
 * up. Results are read back from currency balances, the inventory and the log. Balances carry over
 * from one purchase to the next, so the purchase test compares differences, not totals.
 */
#include "screens/shop/store_resolver.h"

#include "screens/shop_test.h"

namespace glitzway::screens {
namespace {

using data::GenericPropertyData;
using data::ItemConfigData;
using data::PropertyType;

class Resolver : public ShopTest {
protected:
    Resolver() {
        Start();
        // Start() has to come first, since the binder is taken from the context of the running
        // game.
        engine::Injector inject(app::WiringRoot::Find()->gameContext()->injectionBinder());
        resolver.Inject(inject);
    }

    static ItemConfigData Pack(std::string id, std::vector<GenericPropertyData> properties) {
        return {.id = id, .iapConfigId = id, .category = "STORE", .properties = std::move(properties)};
    }

    StoreResolver resolver;
};

TEST_F(Resolver, GrantsAPacksAmountByItsType) {
    // The property type picks the currency: Bool pays SOFT, Float pays HARD, and Image splits
    // "500,10" into 500 SOFT and 10 HARD. With no second number, as in "300", HARD gains 0. A
    // String amount pays nothing.
    AddRow(Pack("both", {{"amount", PropertyType::Image, "500,10"}}));
    AddRow(Pack("coins", {{"amount", PropertyType::Bool, "500"}}));
    AddRow(Pack("edgars", {{"amount", PropertyType::Float, "7"}}));
    AddRow(Pack("odd", {{"amount", PropertyType::String, "500"}}));
    AddRow(Pack("torn", {{"amount", PropertyType::Image, "300"}}));
    AddRow(ItemConfigData{.id = "hero", .iapConfigId = "hero", .category = "char"});
    struct Case {
        std::string product;
        int coins, edgars;
    };
    for (const auto& [product, coins, edgars] :
         {Case{"both", 500, 10}, {"coins", 500, 0}, {"edgars", 0, 7}, {"odd", 0, 0}, {"torn", 300, 0}}) {
        const int soft = Balance("SOFT");
        const int hard = Balance("HARD");
        resolver.OnPurchaseSuccesfullResolve(product);
        EXPECT_EQ(Balance("SOFT") - soft, coins) << product;
        EXPECT_EQ(Balance("HARD") - hard, edgars) << product;
    }
    resolver.OnPurchaseSuccesfullResolve("hero");
    // Resolving the same character twice must still leave one owned.
    resolver.OnPurchaseSuccesfullResolve("hero");
    EXPECT_EQ(Owned("hero"), 1);
}

TEST_F(Resolver, RecommendsTheFirstEdgarPackThatCoversARevive) {
    const auto razez = [](std::string id, std::string amount) {
        return Pack(std::move(id), {{"type", PropertyType::String, "RAZEZ"}, {"amount", PropertyType::Int, amount}});
    };
    AddRow(razez("pack.10", "10"));
    AddRow(razez("pack.bad", "lots"));
    AddRow(razez("pack.25", "25"));
    AddRow(razez("pack.60", "60"));
    resolver.Init();
    // For 20, pack.10 is too small, the unreadable "lots" is passed over, and pack.25 comes before
    // pack.60. No pack reaches 100, so the answer is empty.
    EXPECT_EQ(resolver.GetFirstReviveCurrencyRecomendedPack(20), "pack.25");
    EXPECT_EQ(resolver.GetFirstReviveCurrencyRecomendedPack(100), "");
    std::istringstream log(Log());
    int sent = 0;
    for (std::string line; std::getline(log, line);) {
        sent += line.starts_with("[info] Stand-in analytics: shopEntered") && line.find("ReviveShop") != line.npos;
    }
    EXPECT_EQ(sent, 1);
}

}  // namespace
}  // namespace glitzway::screens
