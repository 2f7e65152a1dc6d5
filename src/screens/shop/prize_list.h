#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/views/game_view.h"
#include "data/catalog/collectible_config_model.h"
#include "data/catalog/item_config_model.h"
#include "engine/graphics/sprite.h"
#include "engine/ui/drawing/image.h"
#include "engine/ui/text/text.h"
#include "monetization/rewards/reward_item_config_model.h"
#include "presentation/back_key/back_button_manager.h"

namespace glitzway::screens {

/// One line of the prize list.
struct PrizeListItem {
    void Describe(engine::Fields& fields);
    /// Leaves the picture as it is without an icon.
    void Set(const std::shared_ptr<engine::Sprite>& sprite, const std::string& line) const;

    engine::Ref<engine::GameObject> root;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> text;
};

/// What a mystery box can give, read from the same table that draws its prize: the jackpot, then up to four common,
/// three special and three rare prizes. While it is open the shop's lists do not scroll.
class PrizeList : public core::GameView {
public:
    static constexpr std::string_view kTemplate = "PrizeList/ViewPrizes";
    static constexpr std::size_t kCommon = 4, kSpecial = 3, kRare = 3;

    static bool prizeListActive();

    void Describe(engine::Fields& fields) override;
    void Inject(engine::Injector& inject) override;
    void Start() override;
    void OnDestroy() override;

    void Populate(const std::string& whichMysteryBox);
    void ClosePrizeListView();
    bool OnButtonBackTapAndroid();

    std::string mysteryBoxId = "NormalMysteryBox";

private:
    struct Prize {
        data::AssetData assetData;
        std::optional<data::GenericPropertyData> propertyData;
    };
    struct Groups;

    void File(Groups& groups, const std::string& rarity, Prize prize, std::string_view source) const;
    void Fill(const std::vector<PrizeListItem>& rows, const std::vector<Prize>& prizes) const;

    engine::Injected<presentation::BackButtonManager> _backButtonManager;
    engine::Injected<monetization::RewardItemConfigModel> _rewardItemConfigModel;
    engine::Injected<data::ItemConfigModel> _itemConfigModel;
    engine::Injected<data::CollectibleConfigModel> _collectibleConfigModel;

    engine::Ref<engine::Text> _jackpotAmount, _jackpotDesc;
    std::vector<PrizeListItem> _commonItems, _specialItems, _rareItems;
    std::vector<std::shared_ptr<engine::Sprite>> _spritesTemplate;
    std::map<std::string, std::shared_ptr<engine::Sprite>, std::less<>> _iconsResources;
    bool _open = false;
};

}  // namespace glitzway::screens
