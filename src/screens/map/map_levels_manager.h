#pragma once

#include <optional>
#include <string>

#include "core/views/game_view.h"
#include "data/progress/level_state_model.h"
#include "runner/config/map_config_model.h"

namespace glitzway::screens {

/// Answers what the map needs of its configuration and of the levels' results: which level stands at which number,
/// its stars, and what each gate asks.
class MapLevelsManager : public core::GameView {
public:
    void Inject(engine::Injector& inject) override;

    /// The number of a level's id on the map; -1 when the map has no such level.
    int levelIndex(std::string_view levelName) const;
    /// None when no level stands there.
    std::optional<std::string> levelName(int levelIndex) const;
    /// 0 for a level never played.
    int levelStars(std::string_view levelID) const;
    int gateAfterEveryXLevels() const;
    /// By the gate's number from 1; -1 when the configuration says nothing, so that no gate wants for stars.
    int starsRequiredForGate(int gateIndex) const;

private:
    engine::Injected<data::LevelStateModel> _levelStateModel;
    engine::Injected<runner::MapConfigModel> _mapConfigModel;
};

}  // namespace glitzway::screens
