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
class ItemConfigModel;
}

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

/// Hands out the gifts of the fame levels that a run has reached. A level is reported at each run's end until the
/// player has seen its level-up screen; it is rewarded once, when that screen opens, so that a game closed before
/// the screen came up shows it, and pays it, at the next result.
class FameLevelUpService : public engine::Injectable {
public:
    void Inject(engine::Injector& inject) override;

    /// Reports, through `FameLeveledUpSignal` and before it returns, the levels not yet seen and what their gifts
    /// hold. It grants nothing: `CollectLevelUp` does, when the level-up screen opens.
    void LevelUp();

    /// Marks the levels reported as seen and grants their gifts. Answers what was granted (a level without a gift,
    /// or whose gift the store refuses, gives nothing), or nothing at all when no level was waiting.
    std::optional<std::vector<data::ItemConfigData>> CollectLevelUp();

    /// The "fame" group of that index. The group first by index is never a level's gift.
    std::optional<data::ItemGroupConfigData> GetRewardConfigData(int whichLevel) const;

private:
    /// What the level's gift holds, without its price tag; nothing when it has none.
    std::vector<data::ItemConfigData> Contents(int level) const;
    /// Grants the level's gift and answers what it held, or nothing when it has none or could not be granted.
    std::vector<data::ItemConfigData> Grant(int level);

    engine::Injected<data::ItemConfigModel> _itemConfigModel;
    engine::Injected<data::ItemGroupConfigModel> _itemGroupConfigModel;
    engine::Injected<runner::PlayerStateModel> _playerStateModel;
    engine::Injected<monetization::IStoreManager> _storeManager;
    engine::Injected<FameLeveledUpSignal> _fameLeveledUpSignal;
    engine::Injected<monetization::DeltaDNAManagerEvents> _deltaDNAManagerEvents;
};

}  // namespace glitzway::screens
