#pragma once

#include <vector>

#include "engine/injection/injector.h"
#include "monetization/adverts/advert_signals.h"
#include "runner/pacing/signal_blackboard_hax.h"

namespace glitzway::screens {

/// A panel that the map opens by itself when it starts, such as the daily reward.
class IPopupable {
public:
    virtual ~IPopupable() = default;
    virtual void Show() = 0;
};

/// Shows the map's start-up pop-ups one at a time, first come first served, and none while an interstitial is up.
/// Only the first in the queue is ever shown: it leaves by `Hide`, which shows the next, or by `Remove`, which does
/// not. The queue outlives the map; a pop-up whose object has died is dropped.
class PopUpManager : public engine::Injectable {
public:
    void Inject(engine::Injector& inject) override { inject(_signalBlackboardHax, _interstitialDoneSignal); }
    void PostConstruct() override { Init(); }

    void Init();
    void RequestToShow(IPopupable& popup);
    void Hide(IPopupable& popup);
    void Remove(IPopupable& popup);
    void CloseAd(const monetization::LocationResult& result);

    int waiting() const;

private:
    void ShowFirst();
    void DropDead();

    engine::Injected<runner::SignalBlackboardHax> _signalBlackboardHax;
    engine::Injected<monetization::InterstitialDoneSignal> _interstitialDoneSignal;
    std::vector<engine::Ref<IPopupable>> _popupStack;
};

}  // namespace glitzway::screens
