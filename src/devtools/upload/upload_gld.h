#pragma once

#include "core/views/game_view.h"
#include "data/catalog/category_config_model.h"
#include "data/catalog/collectible_config_model.h"
#include "data/catalog/iap_config_model.h"
#include "data/catalog/item_config_model.h"
#include "data/catalog/item_group_config_model.h"
#include "data/models/sync_signals.h"
#include "data/parameters/general_parameter_config_model.h"
#include "data/parameters/text_config_model.h"
#include "data/progress/achievements_config_model.h"
#include "data/progress/rank_config_model.h"
#include "monetization/rewards/reward_config_model.h"
#include "monetization/rewards/reward_item_config_model.h"
#include "runner/config/level_config_model.h"
#include "runner/config/map_config_model.h"
#include "runner/config/tuning_config_models.h"
#include "runner/track/track_config.h"
#include "runner/triggers/interaction_config.h"
#include "screens/config/fan_bonus_config_model.h"
#include "screens/config/title_config_model.h"
#include "server/sync/model_sync_service.h"

namespace glitzway::data {
class IGameDB;
}

namespace glitzway::devtools {

/// Publishes the game's configuration to the game server: one request for each row of every configuration model, all
/// started by one press of its "UPLOAD" button. It works only in the editor, in a scene whose name holds "Upload",
/// where the database is the seed that ships with the game.
class UploadGLD : public core::GameView {
public:
    static constexpr const char* kButton = "UPLOAD";

    void Inject(engine::Injector& inject) override;

    void OnClickUploadConfig();
    template <class Model>
    void UploadConfigModel(const Model& model) {
        for (const auto& row : model.GetAllConfigs()) StartCoroutine(_modelSync->UploadConfig(row));
    }

private:
    void OnGUI() override;

    /// In the order of their upload.
    template <class Visit>
    void ForEachModel(Visit visit) {
        visit(*_fanBonus), visit(*_interaction), visit(*_level), visit(*_scenerySet), visit(*_trackSegment);
        visit(*_item), visit(*_generalParameter), visit(*_category), visit(*_rank), visit(*_game), visit(*_coreGame);
        visit(*_map), visit(*_playerController), visit(*_iap), visit(*_itemGroup), visit(*_reward), visit(*_rewardItem);
        visit(*_collectible), visit(*_title);
    }
    /// Reads the configuration from the seed that ships with the game, in place of this player's copy.
    void OpenTheSeed();
    void OnRegister() override;

    engine::Injected<data::IGameDB> _gameDB;
    engine::Injected<server::ModelSyncService> _modelSync;
    engine::Injected<data::SyncConfigsSignal> _syncConfigsSignal;
    engine::Injected<screens::FanBonusConfigModel> _fanBonus;
    engine::Injected<runner::InteractionConfigModel> _interaction;
    engine::Injected<runner::LevelConfigModel> _level;
    engine::Injected<runner::ScenerySetConfigModel> _scenerySet;
    engine::Injected<runner::TrackSegmentConfigModel> _trackSegment;
    engine::Injected<data::ItemConfigModel> _item;
    engine::Injected<data::GeneralParameterConfigModel> _generalParameter;
    engine::Injected<data::CategoryConfigModel> _category;
    engine::Injected<data::RankConfigModel> _rank;
    engine::Injected<runner::GameConfigModel> _game;
    engine::Injected<runner::CoreGameConfigModel> _coreGame;
    engine::Injected<runner::MapConfigModel> _map;
    engine::Injected<runner::PlayerControllerConfigModel> _playerController;
    engine::Injected<data::IAPConfigModel> _iap;
    engine::Injected<data::ItemGroupConfigModel> _itemGroup;
    engine::Injected<monetization::RewardConfigModel> _reward;
    engine::Injected<monetization::RewardItemConfigModel> _rewardItem;
    engine::Injected<data::CollectibleConfigModel> _collectible;
    engine::Injected<screens::TitleConfigModel> _title;
    /// Not uploaded: the texts go with the build.
    engine::Injected<data::TextConfigModel> _text;

    bool _started = false;
};

/// Shows the uploader once the kernel has finished starting, so that its models are there to read.
class UploadInitializer : public engine::Behaviour {
public:
    void Describe(engine::Fields& fields) override { fields("uploader", _uploader); }
    void Awake() override;
    void OnDestroy() override;

private:
    void OnInitDone();

    engine::Ref<UploadGLD> _uploader;
};

/// The framework's uploader, which this game does not use: it has its models but sends nothing.
class UploadConfig : public core::GameView {
public:
    void Inject(engine::Injector& inject) override;

private:
    engine::Injected<data::IGameDB> _gameDB;
    engine::Injected<server::ModelSyncService> _modelSync;
    engine::Injected<data::ItemConfigModel> _item;
    engine::Injected<data::IAPConfigModel> _iap;
    engine::Injected<data::AchievementsConfigModel> _achievements;
    engine::Injected<data::GeneralParameterConfigModel> _generalParameter;
    engine::Injected<data::CategoryConfigModel> _category;
    engine::Injected<data::TextConfigModel> _text;
    engine::Injected<data::RankConfigModel> _rank;
};

}  // namespace glitzway::devtools
