#pragma once

#include <vector>

#include "data/catalog/item_config_data.h"
#include "data/catalog/item_group_config_model.h"
#include "engine/events/signal.h"
#include "engine/injection/injector.h"

namespace glitzway::monetization {
class IStoreManager;
class DeltaDNAManagerEvents;
}  // namespace glitzway::monetization

namespace glitzway::data {
class IGameDB;
class ItemConfigModel;
}  // namespace glitzway::data

namespace glitzway::runner {
class PlayerStateModel;
}

namespace glitzway::screens {

/// What a run did for the player's fame.
struct FameGain {
    /// The fame levels reached since the last report, lowest first.
    std::vector<int> levelsGained;
    /// What those levels gave, in level order, without their price tags.
    std::vector<data::ItemConfigData> rewards;
    /// The fame bar's fill before the run, and now, from 0 to 1.
    float startXpValue = 0;
    float endXPValue = 0;
};

/// Sent once for each report, also when no level was gained.
struct FameLeveledUpSignal : engine::Signal<FameGain> {};

/// Hands out the gifts of the fame levels that a run has reached. Each level is reported, and paid, once: by the call
/// that first finds it, whether or not its level-up screen then comes up. A level's gift and its mark as seen are
/// saved together or not at all.
class FameLevelUpService : public engine::Injectable {
public:
    void Inject(engine::Injector& inject) override;

    /// Marks the levels gained since the last call as seen, buys each one's gift through the store and reports it to
    /// analytics, and then reports them all, with what the gifts hold, through `FameLeveledUpSignal` before it
    /// returns. A gift that the store refuses is still listed; a level that could not be saved is not, nor any after
    /// it.
    void LevelUp();

    /// The "fame" group of that index. The group first by index is never a level's gift.
    std::optional<data::ItemGroupConfigData> GetRewardConfigData(int whichLevel) const;

private:
    /// What the gift holds, without its price tag.
    std::vector<data::ItemConfigData> Contents(const data::ItemGroupConfigData& group) const;

    engine::Injected<data::ItemConfigModel> _itemConfigModel;
    engine::Injected<data::ItemGroupConfigModel> _itemGroupConfigModel;
    engine::Injected<runner::PlayerStateModel> _playerStateModel;
    engine::Injected<monetization::IStoreManager> _storeManager;
    engine::Injected<FameLeveledUpSignal> _fameLeveledUpSignal;
    engine::Injected<monetization::DeltaDNAManagerEvents> _deltaDNAManagerEvents;
    engine::Injected<data::IGameDB> _gameDB;
};

}  // namespace glitzway::screens
