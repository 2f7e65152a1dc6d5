/*
 * Runs an overlay in two steps: ShowTutorialScreen puts up the first panel and sets the hand
 * moving, Update waits for a tap, and CloseTutorialScreen swaps the first panel for the second.
 * `_canTap` is true just while the first step waits, and it gates Update. The second step is
 * reported done by TutorialOnButtonPlay, which leaves the panels alone, while HideTutorialScreen
 * takes both panels away and reports nothing. CopyObjectivePanel stands apart from the steps and
 * fills the overlay from the widgets it is handed.
 */
#include "screens/briefing/tutorial_start_level.h"

#include "engine/base/time.h"
#include "engine/input/input.h"
#include "engine/ui/layout/rect_transform.h"

namespace glitzway::screens {

void TutorialStartLevel::Describe(engine::Fields& fields) {
    fields("panel", _panel);
    fields("panel2", _panel2);
    fields("play", _play);
    fields("handPos", _handPos);
    fields("handPointer", _handPointer);
    fields("ObjectiveDescriptionLabel", _objectiveDescriptionLabel);
    fields("ObjectiveIcon", _objectiveIcon);
    fields("ObjectiveStarAmount", _objectiveStarAmount);
    fields("stars", _stars);
}

void TutorialStartLevel::Inject(engine::Injector& inject) {
    GameView::Inject(inject);
    inject(_dnaEvents);
}

void TutorialStartLevel::Start() {
    GameView::Start();
    // The tween moves the hand itself, so its place is recorded once, and each showing starts from
    // here. This has to come before ShowTutorialScreen, which would otherwise put the hand at
    // zero.
    if (_handPointer) _locPos = _handPointer->localPosition();
}

void TutorialStartLevel::OnDestroy() {
    _tween.Destroy();
    GameView::OnDestroy();
}

void TutorialStartLevel::ShowTutorialScreen() {
    _dnaEvents->TutorialStepStartEvent("StartLevelStep1");
    if (_handPointer) _handPointer->SetLocalPosition(_locPos);
    engine::SetActive(_panel, true);
    engine::SetActive(_panel2, false);
    _tween.Destroy();
    if (_handPointer && _handPos) {
        _tween = engine::Tweens::LocalPosition(
            *_handPointer, _handPos->localPosition(),
            {.duration = kHandSeconds, .ease = engine::Ease::SineInOut, .loop = engine::Loop::PingPong});
    }
    _counter = 0;
    _canTap = true;
}

void TutorialStartLevel::Update() {
    if (!_canTap) return;
    // Unscaled time lets the wait run on while game time is slowed or stopped. A press during the
    // wait is dropped, not kept for later, and the frame that carries the sum past the limit still
    // returns, so presses count from the next one.
    if (_counter <= kFirstTapDelay) {
        _counter += engine::Time::unscaledDeltaTime();
        return;
    }
    if (!engine::Input::pointerDown()) return;
    _dnaEvents->TutorialStepCompleteEvent("StartLevelStep1");
    CloseTutorialScreen();
}

void TutorialStartLevel::CloseTutorialScreen() {
    _canTap = false;
    _tween.Destroy();
    engine::SetActive(_panel, false);
    engine::SetActive(_panel2, true);
    _dnaEvents->TutorialStepStartEvent("StartLevelStep2");
}

void TutorialStartLevel::HideTutorialScreen() {
    _canTap = false;
    _tween.Destroy();
    engine::SetActive(_panel, false);
    engine::SetActive(_panel2, false);
}

void TutorialStartLevel::TutorialOnButtonPlay() {
    _dnaEvents->TutorialStepCompleteEvent("StartLevelStep2");
}

void TutorialStartLevel::CopyObjectivePanel(const engine::Ref<engine::Text>& label,
                                            const engine::Ref<engine::Image>& icon,
                                            const std::vector<engine::Ref<engine::Text>>& starAmounts,
                                            const std::vector<StarPanel>& stars) {
    if (label && _objectiveDescriptionLabel) _objectiveDescriptionLabel->SetText(label->text());
    if (icon && _objectiveIcon) _objectiveIcon->SetSprite(icon->sprite());
    // Pairs go by index up to the shorter list: three sources and two targets fill two, and a
    // surplus target keeps its text.
    for (std::size_t i = 0; i < std::min(starAmounts.size(), _objectiveStarAmount.size()); ++i) {
        if (starAmounts[i] && _objectiveStarAmount[i]) _objectiveStarAmount[i]->SetText(starAmounts[i]->text());
    }
    for (std::size_t i = 0; i < std::min(stars.size(), _stars.size()); ++i) {
        const StarPanel& from = stars[i];
        const StarPanel& to = _stars[i];
        // Only the width is taken over, and the target keeps its own height.
        if (from.starMask && to.starMask)
            to.starMask->SetSizeDelta({from.starMask->sizeDelta().x, to.starMask->sizeDelta().y});
        if (from.nike) engine::SetActive(to.nike, from.nike->activeSelf());
    }
}

}  // namespace glitzway::screens
