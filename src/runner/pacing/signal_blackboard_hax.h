#pragma once

#include "engine/injection/injector.h"
#include "monetization/adverts/advert_signals.h"

namespace glitzway::runner {

/// Remembers, across scenes, whether an interstitial is on its way, so that the map and its pop-ups can hold back.
class SignalBlackboardHax : public engine::Injectable {
public:
    enum class State { NONE, REQUESTED_AD, CLOSED_AD };

    void Inject(engine::Injector& inject) override { inject(_requestInterstitialSignal, _interstitialDoneSignal); }
    void PostConstruct() override {
        _requestInterstitialSignal->AddListener({this, &SignalBlackboardHax::RequestAd});
        _interstitialDoneSignal->AddListener({this, &SignalBlackboardHax::CloseAd});
    }

    State state() const { return _state; }
    bool IsAdShowing() const { return _state == State::REQUESTED_AD; }

private:
    void RequestAd() { _state = State::REQUESTED_AD; }
    void CloseAd(const monetization::LocationResult& /*result*/) { _state = State::CLOSED_AD; }

    engine::Injected<monetization::RequestInterstitialSignal> _requestInterstitialSignal;
    engine::Injected<monetization::InterstitialDoneSignal> _interstitialDoneSignal;
    State _state = State::NONE;
};

}  // namespace glitzway::runner
