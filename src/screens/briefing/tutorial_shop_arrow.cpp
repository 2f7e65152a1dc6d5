#include "screens/briefing/tutorial_shop_arrow.h"

#include "engine/base/math.h"
#include "engine/base/time.h"
#include "runner/objective/objective.h"
#include "screens/shop/zefo_shop.h"

namespace glitzway::screens {
namespace {

using runner::Objective;

void Enable(const engine::Ref<engine::GameObject>& object, bool enabled) {
    if (object) object->SetActive(enabled);
}

}  // namespace

void TutorialShopArrow::Describe(engine::Fields& fields) {
    fields("mask", _mask);
    fields("arrow", _arrow);
    fields("description", _description);
    fields("activateOnLevelReached", _activateOnLevelReached);
    fields("animate", _animate);
    fields("length", _length);
    fields("tutorialStep", _tutorialStep);
    fields("shouldSubscribeToBackButton", _shouldSubscribeToBackButton);
}

void TutorialShopArrow::Inject(engine::Injector& inject) {
    GameView::Inject(inject);
    inject(_levelStateModel, _playerState, _backButtonManager, _dnaEvents);
}

void TutorialShopArrow::Start() {
    GameView::Start();
    for (const auto* part : {&_mask, &_arrow, &_description}) Enable(*part, false);
    if (_arrow) _cachedY = _arrow->transform().localPosition().y;
    if (!LevelReachedCheck(_activateOnLevelReached) || IsTutorialStepTaken(_tutorialStep)) return;

    for (const auto* part : {&_mask, &_arrow, &_description}) Enable(*part, true);
    if (_animate) {
        _updater -= {this, &TutorialShopArrow::Pulse};
        _updater += {this, &TutorialShopArrow::Pulse};
    }
    _shouldWriteToState = true;
    if (_shouldSubscribeToBackButton)
        _backButtonManager->AddBackButtonHandler({this, &TutorialShopArrow::HandleBackButtonPress});
    _dnaEvents->TutorialStepStartEvent("ArrowLevel" + std::to_string(_activateOnLevelReached));
    if (auto shop = ZefoShop::instance()) {
        shop->TutorialModeOn();
        _dnaEvents->TutorialStepStartEvent("EnterShop");
    }
}

void TutorialShopArrow::OnDisable() {
    _backButtonManager->RemoveBackButtonHandler({this, &TutorialShopArrow::HandleBackButtonPress});
}

void TutorialShopArrow::OnDestroy() {
    _backButtonManager->RemoveBackButtonHandler({this, &TutorialShopArrow::HandleBackButtonPress});
    if (_shouldWriteToState && _tutorialStep == TutorialStep::Step4) {
        _playerState->SetFinishedTutorialLevelFour(true);
        _dnaEvents->TutorialStepCompleteEvent("ArrowLevel" + std::to_string(_activateOnLevelReached));
    }
    GameView::OnDestroy();
}

bool TutorialShopArrow::LevelReachedCheck(int level) const {
    level = std::max(level, 2);
    const bool beforeHasAStar =
        _levelStateModel->GetLevelProgress(std::to_string(level - 1), Objective::ProgressType::OBJECTIVE_STARS).value >
        0;
    return beforeHasAStar && _levelStateModel->GetLevel(std::to_string(level)).progress.empty();
}

bool TutorialShopArrow::IsTutorialStepTaken(TutorialStep step) const {
    switch (step) {
        case TutorialStep::Step4: return _playerState->finishedTutorialLevelFour();
        case TutorialStep::Step2: return _playerState->finishedTutorialLevelTwo();
        default: return false;
    }
}

void TutorialShopArrow::Pulse() {
    if (!_arrow) return;
    engine::Transform& arrow = _arrow->transform();
    engine::Vec3 at = arrow.localPosition();
    at.y = _cachedY + engine::PingPong(engine::Time::unscaledTime() * _length, _length);
    arrow.SetLocalPosition(at);
}

bool TutorialShopArrow::HandleBackButtonPress() {
    gameObject().SetActive(false);
    return true;
}

}  // namespace glitzway::screens
