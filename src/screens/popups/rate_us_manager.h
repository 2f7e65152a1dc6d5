#pragma once

#include <array>

#include "core/views/game_view.h"
#include "data/parameters/general_parameter_config_model.h"
#include "monetization/analytics/delta_dna_manager_events.h"

namespace glitzway::screens {

/// Opens the rating prompt when the map shows a level's first stars, at the levels that the general parameters
/// "RateUsSpawnPoint_1" to "_5" name, unless the player asked never to be asked.
class RateUsManager : public core::GameView {
public:
    /// The newest map's.
    inline static engine::Ref<RateUsManager> instance;

    void Inject(engine::Injector& inject) override;
    void Awake() override;

    void OpenRateUsPanel(int value);
    void CreateRateUsObj();

    static constexpr std::string_view kPanel = "RateUs/RateUsPanel";

private:
    engine::Injected<data::GeneralParameterConfigModel> _generalParametersConfigModel;
    engine::Injected<monetization::DeltaDNAManagerEvents> _eventLog;
    int _lastLevelFinish = 0;
    std::array<int, 5> _spawnPoints{};
};

}  // namespace glitzway::screens
