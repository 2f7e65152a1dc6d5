#include "screens/shop/zefo_shop.h"
#include "util/routines/routine_manager.h"

namespace glitzway::screens {
namespace {

constexpr float kMaskDelay = 0.1f;
/// From the purchase to the lesson's last step, which points the way back.
constexpr float kExitStepDelay = 1.2f;
/// How long the dark mask takes to leave the bought row, and to come back for the last step.
constexpr float kMaskFadeSeconds = 0.2f;
constexpr float kArrowReach = 40;
constexpr float kArrowSeconds = 1;

}  // namespace

void ZefoShop::TutorialCheck() {
    _tutorialMask->SetActive(false);
    _magnetTutorialDesc->SetActive(false);
    _backTutorialDesc->SetActive(false);
    if (!_tutorialMode) return;
    util::RoutineManager::destroyRoutine(_openTutorialRoutine);
    _openTutorialRoutine = util::RoutineManager::Core().startRoutine(*this, OpenTutorial());
}

engine::Coroutine ZefoShop::OpenTutorial() {
    _tutorialMask->SetActive(true);
    co_yield engine::Seconds{kMaskDelay};

    if (!_magnetButton) {
        engine::LogError("ZefoShop - the upgrades have no MAGNET row for the tutorial");
        co_return;
    }
    // The lesson asks only for a level the player can buy: one at the top, locked or out of reach ends it unasked.
    if (!MagnetUpgradeAffordable()) {
        CompleteTutorial();
        co_return;
    }
    _magnetLevelAsked = _magnetButton->level;
    _magnetPrevParent = _magnetButton->transform().parent();
    _magnetButton->transform().SetParent(_tutorialMask->transform(), engine::Keep::WorldPose);
    _magnetTutorialDesc->SetActive(true);
    _magnetTutorialDesc->transform().SetAsLastSibling();
    _btnMagnetUpgrade = _magnetButton->buyControl();
    if (_btnMagnetUpgrade) {
        _magnetTutorialTap = {this, &ZefoShop::UpgradedMagnetTutorial};
        _btnMagnetUpgrade->onClick += _magnetTutorialTap;
        _dnaEvents->TutorialStepStartEvent("BuyUpgrade");
    }
    RestartArrow(_magnetArrow);
}

bool ZefoShop::MagnetUpgradeAffordable() const {
    const UpgradeListItem& row = *_magnetButton;
    const engine::Ref<engine::Button> buy = row.buyControl();
    return buy && buy->gameObject().activeSelf() && row.level < row.maxLevel &&
           _currencyStateModel->SufficientCurrency(row.nextUpgrade.costs);
}

void ZefoShop::UpgradedMagnetTutorial() {
    // The row's own handler ran first: a tap that bought nothing is praised for nothing.
    if (!_magnetButton || _magnetButton->level <= _magnetLevelAsked) return;
    _dnaEvents->TutorialStepCompleteEvent("BuyUpgrade");
    if (_btnMagnetUpgrade) _btnMagnetUpgrade->onClick -= _magnetTutorialTap;
    _magnetTutorialTap = nullptr;
    // The step ends with the purchase: its words and its arrow go at once. The row stays lifted above the mask until
    // the mask has faded, so that it never darkens on the way back to its list.
    RestartArrow(nullptr);
    _magnetTutorialDesc->SetActive(false);
    util::RoutineManager::destroyRoutine(_tutorialDelay);
    _tutorialDelay = util::RoutineManager::Core().startRoutine(*this, TutorialDelay());
}

void ZefoShop::SetMaskShade(float share) {
    if (!_tutorialMaskImage) _tutorialMaskImage = _tutorialMask->GetComponent<engine::Image>();
    if (!_tutorialMaskImage) return;
    if (_tutorialMaskAlpha < 0) _tutorialMaskAlpha = _tutorialMaskImage->color().a;
    _tutorialMaskImage->SetColor(_tutorialMaskImage->color().WithAlpha(_tutorialMaskAlpha * engine::Clamp01(share)));
}

engine::Coroutine ZefoShop::TutorialDelay() {
    // The mask lifts while the new star flies in, and darkens again for the way back.
    for (float time = 0; time < kMaskFadeSeconds; time += engine::Time::deltaTime()) {
        SetMaskShade(1 - time / kMaskFadeSeconds);
        co_yield engine::NextFrame{};
    }
    SetMaskShade(0);
    if (_magnetPrevParent && _magnetButton) {
        _magnetButton->transform().SetParent(_magnetPrevParent, engine::Keep::WorldPose);
        _magnetPrevParent = nullptr;
    }
    co_yield engine::Seconds{kExitStepDelay - kMaskFadeSeconds};
    _dnaEvents->TutorialStepStartEvent("ExitShop");
    _backBtnPrevParent = _backButton->parent();
    _backButton->SetParent(_tutorialMask->transform(), engine::Keep::WorldPose);
    _backTutorialDesc->SetActive(true);
    _backTutorialDesc->transform().SetAsLastSibling();
    RestartArrow(_backArrow);
    for (float time = 0; time < kMaskFadeSeconds; time += engine::Time::deltaTime()) {
        SetMaskShade(time / kMaskFadeSeconds);
        co_yield engine::NextFrame{};
    }
    SetMaskShade(1);
}

void ZefoShop::RestartArrow(const engine::Ref<engine::Transform>& arrow) {
    util::RoutineManager::destroyRoutine(_arrowRoutine);
    _arrowRoutine = arrow ? util::RoutineManager::Core().startRoutine(*this, ArrowRoutine(arrow)) : nullptr;
}

engine::Coroutine ZefoShop::ArrowRoutine(engine::Ref<engine::Transform> arrow) {
    const engine::Vec3 start = arrow->localPosition();
    const engine::Vec3 delta = arrow->right() * kArrowReach;
    float counter = 0;
    bool outwards = true;
    while (true) {
        const float share = counter / kArrowSeconds;
        arrow->SetLocalPosition(start + delta * (outwards ? share : 1 - share));
        counter += engine::Time::deltaTime();
        if (counter > kArrowSeconds) {
            counter = 0;
            outwards = !outwards;
        }
        co_yield engine::NextFrame{};
    }
}

void ZefoShop::CompleteTutorial() {
    _tutorialMode = false;
    SetMaskShade(1);
    _tutorialMask->SetActive(false);
    _magnetTutorialDesc->SetActive(false);
    _backTutorialDesc->SetActive(false);
    if (_magnetPrevParent && _magnetButton) {
        _magnetButton->transform().SetParent(_magnetPrevParent, engine::Keep::WorldPose);
    }
    if (_backBtnPrevParent) _backButton->SetParent(_backBtnPrevParent, engine::Keep::WorldPose);
    _magnetPrevParent = nullptr;
    _backBtnPrevParent = nullptr;
    if (_btnMagnetUpgrade && _magnetTutorialTap) _btnMagnetUpgrade->onClick -= _magnetTutorialTap;
    _magnetTutorialTap = nullptr;
    for (util::RoutineHandle* routine : {&_openTutorialRoutine, &_arrowRoutine, &_tutorialDelay}) {
        util::RoutineManager::destroyRoutine(*routine);
        *routine = nullptr;
    }
}

}  // namespace glitzway::screens
