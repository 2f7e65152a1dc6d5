#pragma once

#include "data/economy/currency_state_model.h"
#include "engine/ui/text/text.h"
#include "screens/view_part.h"

namespace glitzway::screens {

class MapGuiControl;

/// The map HUD's gate panel, which shows a locked gate's stars and sells the gate for Edgars, and its key panel,
/// which opens a newly earned gate; both end in the gate's opening. The gate is the HUD's `keyUnlocksGateIndex`.
class MapGuiGates : public ViewPart<MapGuiControl> {
public:
    using ViewPart::ViewPart;

    static constexpr int kGatePrice = 20;

    void Describe(engine::Fields& fields) override;
    void Inject(engine::Injector& inject) override;

    void ClickedOnLockedGate(int collected, int required);
    void ClickedUnlockGateForEdgars();
    void setKeyPanelStarNumbers(int collected, int required);
    /// Turns the key, then closes the key panel and opens the gate.
    void Key_Clicked();
    void unlockGateAndStartEffects();

private:
    engine::Ref<engine::Text> _numberOfStarsKey, _numberOfStarsGateLocked;
    engine::Ref<engine::GameObject> _gateOpenTsunamiEffect;

    engine::Injected<data::CurrencyStateModel> _currencyStateModel;
};

}  // namespace glitzway::screens
