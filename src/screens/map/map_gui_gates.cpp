// The map HUD's gate panel and key panel, and a gate's opening.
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

void ShowStars(const engine::Ref<engine::Text>& label, int collected, int required) {
    if (label) label->SetText(std::to_string(collected) + "/" + std::to_string(required));
}

}  // namespace

void MapGuiControl::ClickedOnLockedGate(int collected, int required) {
    ShowStars(_numberOfStarsGateLocked, collected, required);
    Open(_unlockGatePanel, &MapGuiControl::HandlerGateLockedBackButton);
}

void MapGuiControl::ClickedUnlockGateForEdgars() {
    if (!_currencyStateModel->SufficientCurrency(data::CurrencyKey::HARD, kGatePrice)) {
        return ZefoShop::OpenShopStorePanel(data::CurrencyKey::HARD);
    }
    // The price, the open gate and what the map marks for it are saved together.
    data::UnitOfWork work(*_currencyStateModel);
    _currencyStateModel->DecreaseCurrency(data::CurrencyKey::HARD, kGatePrice);
    UpdateBalances();
    Close(_unlockGatePanel, &MapGuiControl::HandlerGateLockedBackButton);
    playerState->SetGateUnlockedWithRazez(keyUnlocksGateIndex);
    _manager->setupButtonsAndGates();
    unlockGateAndStartEffects();
}

void MapGuiControl::ActivateKeyPanel() {
    engine::SetActive(_keyScreenPanel, true);
    backButtonManager->AddBackButtonHandler({this, &MapGuiControl::HandlerDoNothing});
}

void MapGuiControl::setKeyPanelStarNumbers(int collected, int required) {
    ShowStars(_numberOfStarsKey, collected, required);
}

void MapGuiControl::Key_Clicked() {
    if (auto animator = keyObject ? keyObject->GetComponentInChildren<engine::Animator>() : nullptr) {
        animator->SetTrigger("GateKey_ClickedTrigger");
    }
    util::RoutineManager::Core().startRoutine(*this, [](engine::Ref<MapGuiControl> gui) -> engine::Coroutine {
        co_yield engine::Seconds{kKeyTurnSeconds};
        if (!gui) co_return;
        gui->Close(gui->_keyScreenPanel, &MapGuiControl::HandlerDoNothing);
        gui->unlockGateAndStartEffects();
    }(this));
}

void MapGuiControl::unlockGateAndStartEffects() {
    const int gate = keyUnlocksGateIndex;
    deltaDNAmanager->GateUnlocekdEvent(gate);
    {
        data::UnitOfWork work(*playerState);
        playerState->unlockGate(gate);
    }
    if (gate < 1 || gate >= std::ssize(_manager->gateObjects)) return;
    if (const auto& object = _manager->gateObjects[gate]) {
        if (auto animator = object->GetComponentInChildren<engine::Animator>())
            animator->SetTrigger("GateMap_CutTrigger");
    }
    if (_manager->PlaceholderOfGate(gate)) _manager->ShowGateOpened(gate);
    if (!_gateOpenTsunamiEffect) return;
    const engine::Ref<engine::GameObject>& object = _manager->gateObjects[gate];
    engine::Ref<engine::GameObject> effect = engine::Instantiate(
        _gateOpenTsunamiEffect,
        {.position = object ? object->transform().position() : _gateOpenTsunamiEffect->transform().position()});
    if (auto particles = effect->GetComponentInChildren<engine::ParticleSystem>()) particles->Play();
}

}  // namespace glitzway::screens
