#pragma once

#include <string>

#include "core/views/game_view.h"
#include "data/records/match_status.h"

namespace glitzway::data {
class MatchStateModel;
}
namespace glitzway::runner {
class PlayerStateModel;
}
namespace glitzway::screens {
class MapManager;
}
namespace glitzway::social {
class ISocialSync;
}

namespace glitzway::devtools {

/// Results and money on demand, for whoever wants to see a later part of the map. Each cheat plays the levels through
/// the match model, as a run would, and then rebuilds the map. It acts on the map that is loaded; elsewhere a cheat
/// only says that it needs the map.
class MapCheatManager : public core::GameView {
public:
    /// What one press gives.
    static constexpr int kHardCurrencyCheat = 10;
    static constexpr int kSoftCurrencyCheat = 10'000;
    static constexpr int kLastLevel = 100;

    void Describe(engine::Fields& fields) override;
    void Inject(engine::Injector& inject) override;

    void CheatSetLevel(const std::string& levelId, int stars, data::MatchStatus status);
    /// Wins the next level with that many stars.
    void CheatXstar(int star);
    void Cheat1star() { CheatXstar(1); }
    void Cheat2star() { CheatXstar(2); }
    void Cheat3star() { CheatXstar(3); }
    void CheatAddHardCurrency();
    void CheatAddSoftCurrency();
    /// Loses every level before the next one.
    void CheatClear();
    /// Wins every level from the next one on with three stars.
    void CheatWinAll();

private:
    /// The loaded map, when there is one.
    screens::MapManager* Map();
    std::string LevelId(screens::MapManager& map, int level) const;
    void Rebuild(screens::MapManager& map);

    engine::Ref<screens::MapManager> _mapManager;
    engine::Injected<data::MatchStateModel> _matchStateModel;
    engine::Injected<social::ISocialSync> _socialSync;
    engine::Injected<runner::PlayerStateModel> _playerState;
};

}  // namespace glitzway::devtools
