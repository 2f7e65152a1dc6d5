/*
 * Opens the map's locked gates, either with the key or for Edgars. Both ways end in
 * unlockGateAndStartEffects, which records the gate and then plays its animation and effect. The
 * gate in question is the HUD's keyUnlocksGateIndex, which must be set before either button is
 * used and is -1 until then.
 */
#include "screens/map/map_gui_gates.h"

#include "data/database/unit_of_work.h"
#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "screens/map/map_gui_control.h"
#include "screens/map/map_manager.h"
#include "screens/shop/zefo_shop.h"
#include "util/routines/routine_manager.h"

namespace glitzway::screens {
namespace {

constexpr float kKeyTurnSeconds = 0.35f;

// Writes the count as "3/10" for 3 stars of 10; a label missing from the scene is skipped.
void ShowStars(const engine::Ref<engine::Text>& label, int collected, int required) {
    if (label) label->SetText(std::to_string(collected) + "/" + std::to_string(required));
}

}  // namespace

void MapGuiGates::Describe(engine::Fields& fields) {
    fields("numberOfStarsKey", _numberOfStarsKey);
    fields("numberOfStarsGateLocked", _numberOfStarsGateLocked);
    fields("gateOpenTsunamiEffect", _gateOpenTsunamiEffect);
}

void MapGuiGates::Inject(engine::Injector& inject) {
    inject(_currencyStateModel);
}

void MapGuiGates::ClickedOnLockedGate(int collected, int required) {
    ShowStars(_numberOfStarsGateLocked, collected, required);
    _view.Open(_view._unlockGatePanel, &MapGuiControl::HandlerGateLockedBackButton);
}

void MapGuiGates::ClickedUnlockGateForEdgars() {
    // Too few Edgars sends the player to the shop and returns before anything is charged, with the
    // gate panel left open behind it.
    if (!_currencyStateModel->SufficientCurrency(data::CurrencyKey::HARD, kGatePrice)) {
        return ZefoShop::OpenShopStorePanel(data::CurrencyKey::HARD);
    }
    // The price, the open gate and what the map marks for it are saved together.
    data::UnitOfWork work(*_currencyStateModel);
    _currencyStateModel->DecreaseCurrency(data::CurrencyKey::HARD, kGatePrice);
    _view.UpdateBalances();
    _view.Close(_view._unlockGatePanel, &MapGuiControl::HandlerGateLockedBackButton);
    // The gate is marked before the map is set up again, so that setupButtonsAndGates already
    // finds it paid for.
    _view.playerState->SetGateUnlockedWithRazez(_view.keyUnlocksGateIndex);
    _view._manager->setupButtonsAndGates();
    unlockGateAndStartEffects();
}

void MapGuiGates::setKeyPanelStarNumbers(int collected, int required) {
    ShowStars(_numberOfStarsKey, collected, required);
}

void MapGuiGates::Key_Clicked() {
    const engine::Ref<engine::GameObject>& key = _view.keyObject;
    if (auto animator = key ? key->GetComponentInChildren<engine::Animator>() : nullptr) {
        animator->SetTrigger("GateKey_ClickedTrigger");
    }
    // The HUD is passed as a parameter, not captured, because a coroutine keeps its parameters in
    // its frame, while captures would die with this temporary lambda.
    util::RoutineManager::Core().startRoutine(_view, [](engine::Ref<MapGuiControl> gui) -> engine::Coroutine {
        co_yield engine::Seconds{kKeyTurnSeconds};
        // The map may have been left during the wait, so the reference is tested before the panel
        // is touched.
        if (!gui) co_return;
        gui->Close(gui->_keyScreenPanel, &MapGuiControl::HandlerDoNothing);
        gui->_gates.unlockGateAndStartEffects();
    }(&_view));
}

void MapGuiGates::unlockGateAndStartEffects() {
    const int gate = _view.keyUnlocksGateIndex;
    const engine::Ref<MapManager>& manager = _view._manager;
    _view.deltaDNAmanager->GateUnlocekdEvent(gate);
    {
        data::UnitOfWork work(*_view.playerState);
        _view.playerState->unlockGate(gate);
    }
    // The unlock is already recorded by now; this only decides whether there is something to
    // animate. With 5 gate objects, indices 1 to 4 go on, while -1, 0 and 5 stop here.
    if (gate < 1 || gate >= std::ssize(manager->gateObjects)) return;
    if (const auto& object = manager->gateObjects[gate]) {
        if (auto animator = object->GetComponentInChildren<engine::Animator>())
            animator->SetTrigger("GateMap_CutTrigger");
    }
    if (manager->PlaceholderOfGate(gate)) manager->ShowGateOpened(gate);
    if (!_gateOpenTsunamiEffect) return;
    // The slot may be empty, in which case the effect appears at its template's own position.
    const engine::Ref<engine::GameObject>& object = manager->gateObjects[gate];
    engine::Ref<engine::GameObject> effect = engine::Instantiate(
        _gateOpenTsunamiEffect,
        {.position = object ? object->transform().position() : _gateOpenTsunamiEffect->transform().position()});
    if (auto particles = effect->GetComponentInChildren<engine::ParticleSystem>()) particles->Play();
}

}  // namespace glitzway::screens
