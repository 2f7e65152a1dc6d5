/*
 * Reads two limits at set-up, and tells from them and the run count whether an advert is due.
 */
#include "runner/pacing/interstitial_checker.h"

namespace glitzway::runner {

void InterstitialChecker::PostConstruct() {
    _levelRequirements = _generalParameters->GetInt("interstitialsAfterLevel", 0);
    _sessionsBetweenAds = _generalParameters->GetInt("runtimeSessionsBetweenInterstitials", 1);
}

bool InterstitialChecker::ShouldDisplayInterstitial() const {
    if (_playerStateModel->IndexOfLastLevelFinish() < _levelRequirements) return false;
    // A setting of 3 allows counts 0, 3 and 6; 0 cannot be a divisor, and allows only count 0.
    return (_sessionsBetweenAds == 0 ? _count : _count % _sessionsBetweenAds) == 0;
}

}  // namespace glitzway::runner
