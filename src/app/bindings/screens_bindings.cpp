/*
 * Registers the components behind the game's screens, from the heads-up display and map to shops,
 * daily rewards and tutorials, and binds the services and signals they work with. Content names
 * the components, while the services are singletons that the binder builds. The singletons are
 * bound in the game context but shared across both contexts, and the main context gets nothing
 * directly from this layer.
 */
#include "app/bindings/layer_bindings.h"
#include "screens/briefing/start_level_screen.h"
#include "screens/briefing/tutorial_shop_arrow.h"
#include "screens/briefing/tutorial_start_level.h"
#include "screens/characters/character_selection.h"
#include "screens/characters/check_is_there_default_character.h"
#include "screens/characters/initial_character_background_animation.h"
#include "screens/characters/initial_character_select.h"
#include "screens/config/fan_bonus_config_model.h"
#include "screens/config/title_config_model.h"
#include "screens/daily/daily_reward_button.h"
#include "screens/daily/daily_reward_panel.h"
#include "screens/daily/double_reward_panel.h"
#include "screens/daily/reward_tickets.h"
#include "screens/fame/fame_bar.h"
#include "screens/fame/fame_level_up_screen.h"
#include "screens/fame/fame_level_up_service.h"
#include "screens/fans/fans_feed.h"
#include "screens/fans/next_friend_indicator.h"
#include "screens/gifts/gift_button.h"
#include "screens/gifts/gift_service.h"
#include "screens/hud/level_ui.h"
#include "screens/hud/objective_progress_bar.h"
#include "screens/hud/objective_star.h"
#include "screens/hud/pause_screen.h"
#include "screens/hud/revive_screen.h"
#include "screens/map/level_number_scipt.h"
#include "screens/map/map_gui_control.h"
#include "screens/map/map_levels_manager.h"
#include "screens/map/map_manager.h"
#include "screens/popups/credits_panel.h"
#include "screens/popups/pop_up_manager.h"
#include "screens/popups/rate_us_manager.h"
#include "screens/popups/rate_us_panel.h"
#include "screens/reveals/unlock_screen.h"
#include "screens/run/short_intro.h"
#include "screens/run_end/run_end_screen.h"
#include "screens/shop/currency_panels.h"
#include "screens/shop/look_mapper.h"
#include "screens/shop/mystery_look.h"
#include "screens/shop/prize_list.h"
#include "screens/shop/zefo_shop.h"
#include "screens/tips/level_tips_view.h"
#include "screens/tips/swipe_tutorial.h"
#include "screens/unlocks/unlock_manager.h"
#include "screens/unlocks/unlock_service.h"
#include "screens/unlocks/unlock_signals.h"
#include "screens/widgets/idle_breaker.h"
#include "screens/widgets/make_way.h"

namespace glitzway::app {
namespace {

using namespace screens;

class ScreensLayer : public LayerBindings {
    // The grouping into calls follows the areas of the interface and has no effect on what is
    // registered. Two view classes of the screens namespace, SocialMapView and
    // FriendsStandingsView, are registered by the social layer instead, along with
    // FriendStandingRow.
    void RegisterTypes(engine::TypeRegistry& types) const override {
        types.AddComponents<ShortIntro, IdleBreaker, MakeWay>();
        types.AddComponents<LevelUI, PauseScreen, ReviveScreen, ObjectiveProgressBar, ObjectiveStar, RunEndScreen>();
        // CharacterData is registered as a component like its neighbours, not through AddAsset.
        types.AddComponents<CharacterData, CharSelectionUI, CharacterSelection, CheckIsThereDefaultCharacter,
                            InitialCharacterSelect, InitialCharacterBackgroundAnimation>();
        types.AddComponents<MapManager, MapLevelsManager, LevelNumberScipt, MapGuiControl, StartLevelScreen>();
        types.AddComponents<TutorialStartLevel>();
        types.AddComponents<TutorialShopArrow>();
        types.AddComponents<RateUsManager, RateUsPanel, RateUsClose, CreditsPanelManager, CreditsPanelControl>();
        // UnlockManager is a component that content places, whereas UnlockService is an injected
        // singleton bound further down, so the two are obtained in different ways.
        types.AddComponents<UnlockScreen, UnlockManager, GiftButtonView, GiftButton, GiftButtonTutorial>();
        types
            .AddComponents<DailyRewardPanel, DailyRewardUITicket, RewardTicket, DailyRewardButton, DoubleRewardPanel>();
        types.AddComponents<ZefoShop, UpgradeListItem, StoreListItem, FreeListItem, LookMapper, CurrencyPanels,
                            PrizeList, MysteryLook>();
        types.AddComponents<FameBar, FameLevelUpScreen, FameListItem>();
        types.AddComponents<LevelTipsView, TutorialUI>();
        types.AddComponents<TweetCanvas, TweetRecord, NextFriendIndicator>();
    }

    void BindGameContext(Wiring& game) const override {
        // Share on the game wiring still binds across contexts. The key simply does not exist
        // before the game context is bound, so code that runs earlier in the main context cannot
        // count on it.
        game.Share<PopUpManager>();
        // If these classes satisfy data::RowModel, Share also makes their record types known, so
        // their rows can be checked before either model is built.
        game.Share<TitleConfigModel, FanBonusConfigModel>();
        game.Share<FameLeveledUpSignal, FameLevelUpService, GiftService>();
        // The two classes after UnlockService are bound without commands, so they do nothing until
        // some code listens to them or uses them.
        game.Share<UnlockService, NoUnlocksOrFinishedAllUnlocks, UnlockScreenCompletedSignal>();
    }
};

}  // namespace

const LayerBindings& ScreensBindings() {
    static const ScreensLayer layer;
    return layer;
}

}  // namespace glitzway::app
