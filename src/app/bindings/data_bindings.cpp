/*
 * Binds the game's data: the database, the configuration models read from it, and the state models
 * of economy, player and match, with the signals that announce their changes. Everything goes into
 * the main context as shared bindings, so the game context sees the same instances. Signals with a
 * command are bound as shared before the command is attached, while those without one only reach
 * the listeners that other code adds.
 */
#include "app/bindings/layer_bindings.h"
#include "core/kernel/game_application.h"
#include "core/modules/module_container.h"
#include "data/bindings/kesh_config_model.h"
#include "data/catalog/category_config_model.h"
#include "data/catalog/collectible_config_model.h"
#include "data/catalog/item_config_model.h"
#include "data/catalog/item_group_config_model.h"
#include "data/clock/server_time.h"
#include "data/clock/ticker_service.h"
#include "data/data_types.h"
#include "data/database/game_db.h"
#include "data/database/game_db_initializer.h"
#include "data/economy/currency_state_model.h"
#include "data/economy/economy_commands.h"
#include "data/economy/inventory_state_model.h"
#include "data/events/event_config_model.h"
#include "data/events/event_state_model.h"
#include "data/match/match_state_model.h"
#include "data/parameters/general_parameter_config_model.h"
#include "data/parameters/text_config_model.h"
#include "data/profile/relationship_state_model.h"
#include "data/profile/social_state_model.h"
#include "data/progress/achievements_config_model.h"
#include "data/progress/level_state_model.h"
#include "data/progress/progress_state_model.h"
#include "data/progress/rank_config_model.h"
#include "data/progress/standings.h"
#include "data/restrictions/restriction_verifier.h"
#include "data/settings/settings_state_model.h"

namespace glitzway::app {
namespace {

using namespace data;

void BindDatabase(Wiring& main) {
    // The module is looked up once, while the main context is being bound, so it has to be in the
    // container by then.
    const engine::Ref<GameDbInitializer> module = main.kernel.moduleContainer().Get<GameDbInitializer>();
    // A missing module and a module without a database end the same way: ShareValue gets null,
    // logs an error and binds nothing, and the remaining bindings still go ahead. Code that
    // injects IGameDB then finds no binding from here.
    main.ShareValue<IGameDB>(module ? module->GameDB() : nullptr);
    main.Share<SyncConfigsSignal, SyncStatesSignal, SyncSharedStateSignal>();
}

void BindConfigModels(Wiring& main) {
    // Share first makes the record type of each row model known for checking and only then binds
    // the classes. A model that does not satisfy data::RowModel skips the first step without an
    // error.
    main.Share<KESHConfigModel, GeneralParameterConfigModel, TextConfigModel, ItemConfigModel, ItemGroupConfigModel,
               CategoryConfigModel, IAPConfigModel, CollectibleConfigModel, AchievementsConfigModel, RankConfigModel,
               EventConfigModel>();
}

void BindEconomy(Wiring& main) {
    main.Share<CurrencyStateModel, InventoryStateModel, RestrictionVerifier>();
    main.Share<UpdateItemsSignal, UpdateCurrencySignal, InsufficientCurrencySignal, RestrictionsNotMetSignal>();
    // Increase and decrease are separate signals with a command each, so the sender picks the
    // direction by the signal it dispatches.
    main.ShareSignal<CurrencyIncreasingSignal, CurrencyIncreasingCommand>();
    main.ShareSignal<CurrencyDecreasingSignal, CurrencyDecreasingCommand>();
    main.ShareSignal<CollectGameElementsSignal, CollectGameElementsCommand>();
}

void BindPlayer(Wiring& main) {
    main.Share<SettingsStateModel, SocialStateModel, ProgressStateModel, LevelStateModel, EventStateModel>();
    // FirstWinInLevelSignal gets no command here, but the server layer adds
    // ReportMaxProgressCommand to it in the game context. That works across contexts only because
    // the signal is shared at this point.
    main.Share<RankUpSignal, TopScoreSignal, FirstWinInLevelSignal, RankChangedSignal, SocialProgressUpdatedSignal,
               SocialImageReadySignal, EventConcludedSignal>();
    main.Share<RelationshipStateModel, RelationshipScoreStateModel>();
}

void BindMatch(Wiring& main) {
    main.Share<MatchStateModel, MatchStartSignal, MatchEndSignal, MatchRestoreSignal, MatchScoreUpdatedSignal>();
}

class DataLayer : public LayerBindings {
    void RegisterTypes(engine::TypeRegistry& types) const override { RegisterDataTypes(types); }

    void BindMainContext(Wiring& main) const override {
        BindDatabase(main);
        BindConfigModels(main);
        BindEconomy(main);
        BindPlayer(main);
        BindMatch(main);
        main.Share<ServerTime, TickerService, TimerLoopCompleteSignal>();
    }
};

}  // namespace

const LayerBindings& DataBindings() {
    static const DataLayer layer;
    return layer;
}

}  // namespace glitzway::app
