#pragma once

#include "runner/progress/player_state_model.h"

namespace glitzway::runner {

/// Keeps adverts between runs rare: none until enough levels are finished, and then one every so many runs.
class InterstitialChecker : public engine::Injectable {
public:
    void Inject(engine::Injector& inject) override { inject(_generalParameters, _playerStateModel); }
    void PostConstruct() override;

    void IncreasePlaySessionCount() { ++_count; }
    void ResetPlaySessionCount() { _count = 0; }
    bool ShouldDisplayInterstitial() const;

private:
    engine::Injected<data::GeneralParameterConfigModel> _generalParameters;
    engine::Injected<PlayerStateModel> _playerStateModel;
    int _count = 0;
    int _levelRequirements = 0;
    int _sessionsBetweenAds = 1;
};

}  // namespace glitzway::runner
