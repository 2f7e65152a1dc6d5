/*
 * Checks the texts and the switched parts of the shop's rows, apart from the shop screen that
 * normally holds them. The first tests call the formatting functions directly. The others create a
 * row from its prefab, fill its public fields, call Populate and then read the texts and visible
 * parts of its children by path. The last ones cover the height of a list, the balance panels and
 * the table of pictures.
 */
#include <gmock/gmock.h>

#include "engine/ui/canvas.h"
#include "engine/ui/layout/rect_transform.h"
#include "screens/shop/format_utility.h"
#include "screens/shop/look_mapper.h"
#include "screens/shop/store_list_item.h"
#include "screens/shop_test.h"

namespace glitzway::screens {
namespace {

using data::CurrencyKey;
using data::GenericPropertyData;
using data::ItemConfigData;
using data::PropertyType;

TEST(FormatUtility, GroupsThousandsAndNamesCurrencies) {
    struct Case {
        int amount;
        std::string_view grouped;
    };
    // Only the first entry names its type, which gives the list its element type. 999 and 1000
    // stand on either side of the first comma.
    for (auto [amount, grouped] :
         {Case{0, "0"}, {999, "999"}, {1000, "1,000"}, {25000, "25,000"}, {1234567, "1,234,567"}}) {
        EXPECT_EQ(FormatUtility::GetCommaFormatedPrice(amount), grouped);
    }

    EXPECT_EQ(FormatUtility::GetCurrencyName(CurrencyKey::SOFT, 1), "coin");
    // The singular is for exactly 1, so zero takes the plural.
    EXPECT_EQ(FormatUtility::GetCurrencyName(CurrencyKey::SOFT, 0), "coins");
    EXPECT_EQ(FormatUtility::GetCurrencyName(CurrencyKey::HARD, 1), "Edgar");
    EXPECT_EQ(FormatUtility::GetCurrencyName(CurrencyKey::HARD, 7), "Edgars");
    EXPECT_EQ(FormatUtility::FL2UR2L("edgar"), "Edgar");
    // A word of one letter has nothing left after its raised first letter.
    EXPECT_EQ(FormatUtility::FL2UR2L("e"), "E");
}

TEST(StoreListItem, DescribesABundleItemByItem) {
    const auto currency = [](std::string key, int amount) {
        return ItemConfigData{.quantity = amount, .itemType = data::ItemType::Currency, .itemTypeKey = std::move(key)};
    };
    // Commas join the parts up to the last, which follows "and". Amounts of the same currency are
    // not added up: 100 and 300 coins stay two parts.
    EXPECT_EQ(BundleDescription({currency("SOFT", 100)}), "Get 100 coins!");
    EXPECT_EQ(BundleDescription({currency("SOFT", 100), currency("HARD", 5)}), "Get 100 coins and 5 Edgars!");
    EXPECT_EQ(BundleDescription({currency("SOFT", 100), currency("HARD", 5), currency("SOFT", 300)}),
              "Get 100 coins, 5 Edgars and 300 coins!");
}

class ShopRows : public ShopTest {
protected:
    ShopRows() { Start(); }

    template <class Row>
    static engine::Ref<Row> Create(std::string_view prefab) {
        return engine::Instantiate(engine::Resources::LoadTemplate(prefab))->GetComponent<Row>();
    }
    // The path must lead to a child with a Text component, since neither lookup is checked.
    static std::string TextOf(ListItem& row, std::string_view path) {
        return row.transform().Find(path)->gameObject().GetComponent<engine::Text>()->text();
    }
    static bool Shown(ListItem& row, std::string_view path) {
        return row.transform().Find(path)->gameObject().activeSelf();
    }
    // The seconds are text because properties hold text, which also lets a case pass something
    // that is no number.
    static ItemConfigData Lasting(std::string seconds, int price = 0) {
        return {.costs = {data::GameElementData::CreateCurrency("SOFT", price)},
                .properties = {{"duration", PropertyType::Int, std::move(seconds)}}};
    }
};

TEST_F(ShopRows, AnUpgradeRowShowsWhatTheNextLevelAddsAndCosts) {
    struct Case {
        std::string current, next;
        int level;
        std::string_view tooltip;
        bool clock;
    };
    // The tooltip is the gain over the current level: 12 - 10 gives "+2 sec". A current duration
    // that cannot be read counts as 0, so "x" gives the full 12. At level 5 there is no gain to
    // show, although a next upgrade is set.
    for (const auto& [current, next, level, tooltip, clock] : {Case{"10", "12", 1, "+2 sec", true},
                                                               {"0", "12", 1, "+12 sec", true},
                                                               {"x", "12", 1, "+12 sec", true},
                                                               {"10", "12", 5, "", false}}) {
        auto row = Create<UpgradeListItem>("Shop/UpgradeRow");
        row->itemGroupConfigData = {.name = "Magnet", .properties = {{"order", PropertyType::Int, "3"}}};
        row->itemConfigData = Lasting(current);
        row->nextUpgrade = Lasting(next, 12000);
        row->level = level;
        // Populate turns the fields into texts, so they have to be set before it.
        row->Populate();
        EXPECT_EQ(TextOf(*row, "Next"), tooltip) << current << " " << level;
        EXPECT_EQ(Shown(*row, "Lasts/Clock"), clock);
        // The price belongs to the next upgrade, as the current one costs 0 here.
        EXPECT_EQ(TextOf(*row, "Buy/Face/Label"), "12,000");
        EXPECT_EQ(TextOf(*row, "Name"), "Magnet");
        EXPECT_EQ(row->order, 3);
    }
}

TEST_F(ShopRows, StarsLightUpToTheLevel) {
    auto row = Create<UpgradeListItem>("Shop/UpgradeRow");
    // One row goes through the levels in turn. Stars count from 0, so level 2 lights slots 0 and
    // 1; the slots themselves stay visible at each level.
    for (int level : {0, 2, 5}) {
        row->SetLevel(level);
        for (int star = 0; star < UpgradeListItem::kStars; ++star) {
            const std::string slot = "Stars/Slot" + std::to_string(star);
            EXPECT_TRUE(Shown(*row, slot));
            EXPECT_EQ(Shown(*row, slot + "/Star"), star < level) << level << " " << star;
        }
    }
}

TEST_F(ShopRows, AStoreRowDescribesItsPack) {
    auto row = Create<StoreListItem>("Shop/StoreRow");
    row->itemConfigData = {.quantity = 25000,
                           .itemType = data::ItemType::Currency,
                           .itemTypeKey = "SOFT",
                           .properties = {{"popular", PropertyType::Bool, "true"}}};
    row->localizedPrice = "$0.99";
    row->Populate();
    EXPECT_EQ(TextOf(*row, "Description"), "Buy 25,000 coins!");
    EXPECT_EQ(TextOf(*row, "Buy/On/Face/Label"), "$0.99");
    EXPECT_TRUE(Shown(*row, "Popular"));

    // The whole record is replaced, so the "popular" property goes with it, and filling the same
    // row again has to hide the badge it showed before.
    row->itemConfigData = {.quantity = 1200, .itemType = data::ItemType::Currency, .itemTypeKey = "HARD"};
    row->Populate();
    EXPECT_EQ(TextOf(*row, "Description"), "1,200 Edgars!");
    EXPECT_FALSE(Shown(*row, "Popular"));

    row->Disable();
    EXPECT_FALSE(Shown(*row, "Buy/On"));
    EXPECT_TRUE(Shown(*row, "Buy/Off"));
}

TEST_F(ShopRows, AListMeasuresItsRowsAndTheGapsBetweenThem) {
    // Gaps lie only between rows: no rows give 0, one row gives its own 120, and three give 3 *
    // 120 + 2 * 10 = 380.
    ListView list{.itemSpacing = 10};
    EXPECT_EQ(list.GetListViewSizeY(), 0);
    for (int i = 0; i < 3; ++i) {
        auto row = Create<FreeListItem>("Shop/FreeRow");
        // A fixed size keeps the sums independent of the prefab's own height.
        engine::RectTransform::Of(row->gameObject()).SetSize({1000, 120});
        list.items.push_back(row);
        if (i == 0) {
            EXPECT_EQ(list.GetListViewSizeY(), 120);
        }
    }
    EXPECT_EQ(list.GetListViewSizeY(), 380);
}

TEST_F(ShopRows, BalancePanelsShowBothCurrencies) {
    Give("SOFT", 12345);
    const auto canvas = engine::GameObject::Create("Canvas");
    canvas->AddComponent<engine::Canvas>();
    const auto panels =
        engine::Instantiate(engine::Resources::LoadTemplate("Shop/CurrencyPanels"), {.parent = canvas->transform()});
    // The panels get two frames to fill in their texts. The amounts expected below rest on a
    // player who starts with neither currency.
    Play("step 2");
    EXPECT_EQ(panels->transform().Find("Coins/Amount")->gameObject().GetComponent<engine::Text>()->text(), "12,345");
    EXPECT_EQ(panels->transform().Find("Edgars/Amount")->gameObject().GetComponent<engine::Text>()->text(), "0");
}

TEST_F(ShopRows, TheSceneTableHasAPictureForEveryNamedType) {
    ASSERT_TRUE(LookMapper::instance);
    // Walks the whole enumeration, so a type added without a picture fails here by its name.
    for (LookMapper::ImageType type : engine::EnumValues<LookMapper::ImageType>()) {
        EXPECT_EQ(LookMapper::instance->GetImage(type) != nullptr, type != LookMapper::ImageType::None)
            << engine::EnumName(type);
    }
    EXPECT_EQ(LookMapper::instance->GetImage("Magnet"), LookMapper::instance->GetImage(LookMapper::ImageType::Magnet));
    // Names are matched by case, and an unknown one gives null rather than some default picture.
    EXPECT_EQ(LookMapper::instance->GetImage("magnet"), nullptr);
}

}  // namespace
}  // namespace glitzway::screens
