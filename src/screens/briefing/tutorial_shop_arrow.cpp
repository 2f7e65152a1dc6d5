/*
 * Shows a hint on the map that points at the shop, once the player has reached a given level, and
 * keeps it away after the shop has been visited. Start decides whether the hint appears and only
 * then hooks up the pulse, the back key and the shop's closing event. Update runs the pulse and
 * fades the hint by how far the map's camera is from its rest. Closing the shop records the visit
 * for good, while OnDestroy finishes the fourth step and takes off the handlers that are left.
 */
#include "screens/briefing/tutorial_shop_arrow.h"

#include "engine/base/math.h"
#include "engine/base/time.h"
#include "runner/objective/objective.h"
#include "util/preferences/zefo_player_prefs.h"

namespace glitzway::screens {
namespace {

constexpr std::string_view kArrowStep = "ArrowLevel";
/// Whether the player has been to the shop that the arrow points at, kept in the preferences with the game's other
/// one-time marks, so that it stays gone after a restart.
constexpr std::string_view kShopVisitedKey = "TutorialShopArrow.shopVisited";
/// How far, in the map camera's depth, the map may be from its rest with the pieces still shown: about 2% of a screen,
/// less than it takes to bring the next level's button under them.
constexpr float kRestReach = 2;
// For a full fade from 0 to 1: a frame of 0.025 seconds moves the alpha by 0.1.
constexpr float kFadeSeconds = 0.25f;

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
    inject(_playerStateModel, _levelStateModel, _dnaEvents, _backButtonManager);
}

void TutorialShopArrow::Start() {
    GameView::Start();
    updater.Clear();
    ShowPieces(false);
    // Noted before the pulse first moves the arrow, since Pulse sets each height from this one.
    if (_arrow) _cachedY = _arrow->transform().localPosition().y;
    if (!LevelReachedCheck(_activateOnLevelReached) || IsTutorialStepTaken(_tutorialStep) ||
        util::ZefoPlayerPrefs::GetValue(kShopVisitedKey, false))
        return;

    ShowPieces(true);
    if (_animate) {
        // Taking the handler off first keeps it from being added twice, which would run the pulse
        // twice a frame.
        updater -= {this, &TutorialShopArrow::Pulse};
        updater += {this, &TutorialShopArrow::Pulse};
    }
    // Stays false when Start returns early, so OnDestroy completes the step only if the hint was
    // really put up.
    _shouldWriteToState = true;
    if (_shouldSubscribeToBackButton) SubscribeToBackButtonEvent();
    _dnaEvents->TutorialStepStartEvent(StepName());
    if (const engine::Ref<ZefoShop> shop = ZefoShop::instance()) {
        shop->TutorialModeOn();
        _dnaEvents->TutorialStepStartEvent("EnterShop");
        // Kept so that the handler can be taken off the same shop later. Without a shop the hint
        // still shows, but nothing here records a visit.
        _shop = shop;
        _shop->onShopClosedEvent += {this, &TutorialShopArrow::OnShopClosed};
    }
}

void TutorialShopArrow::Update() {
    updater();
    FollowTheMap();
}

void TutorialShopArrow::FollowTheMap() {
    // Looked for again each frame until a map is found; until then the alpha is left alone.
    if (!_map) _map = engine::FindObjectOfType<MapManager>();
    if (!_map) return;
    const bool atRest = std::abs(_map->cameraDepth() - _map->restingDepth()) <= kRestReach;
    if (!_fade) {
        // The map comes in with the hint where it belongs, already faded out when the map glides there first.
        _fade = gameObject().GetOrAddComponent<engine::CanvasGroup>();
        // Set in one go the first time, so a hint that starts with the map at rest is there at
        // once.
        _fade->SetAlpha(atRest ? 1 : 0);
    }
    const float step = engine::Time::unscaledDeltaTime() / kFadeSeconds;
    _fade->SetAlpha(_fade->alpha() + (atRest ? step : -step));
}

// The visit is saved straight away, and Start reads it the next time to keep the hint hidden. Only
// this object's pieces go; the step itself is completed in OnDestroy.
void TutorialShopArrow::OnShopClosed() {
    util::ZefoPlayerPrefs::SetValue(kShopVisitedKey, true);
    util::ZefoPlayerPrefs::Save();
    ShowPieces(false);
    updater.Clear();
    _shop->onShopClosedEvent -= {this, &TutorialShopArrow::OnShopClosed};
}

void TutorialShopArrow::OnDisable() {
    UnSubscribeFromBackButtonEvent();
}

void TutorialShopArrow::OnDestroy() {
    // Only the fourth step is marked here; the flag of the second is set by StartLevelScreen when
    // its briefing opens. The shop need not have been visited for this.
    if (_shouldWriteToState && _tutorialStep == TutorialStep::Step4) {
        _playerStateModel->SetFinishedTutorialLevelFour(true);
        _dnaEvents->TutorialStepCompleteEvent(StepName());
    }
    if (_shop) _shop->onShopClosedEvent -= {this, &TutorialShopArrow::OnShopClosed};
    UnSubscribeFromBackButtonEvent();
    GameView::OnDestroy();
}

void TutorialShopArrow::ShowPieces(bool shown) const {
    engine::SetActive(_mask, shown);
    engine::SetActive(_arrow, shown);
    engine::SetActive(_description, shown);
}

// Joins the prefix and the level, so level 4 reports as "ArrowLevel4".
std::string TutorialShopArrow::StepName() const {
    return std::string(kArrowStep) + std::to_string(_activateOnLevelReached);
}

// True while the level is open but unplayed: for 4, level 3 must have a star and level 4 no
// progress. Levels below 2 are taken as 2, so that there is a level before it to look at.
bool TutorialShopArrow::LevelReachedCheck(int level) const {
    level = std::max(level, 2);
    const data::LevelStateData reached = _levelStateModel->GetLevel(std::to_string(level));
    const int starsBefore =
        _levelStateModel->GetLevelProgress(std::to_string(level - 1), runner::Objective::ProgressType::OBJECTIVE_STARS)
            .value;
    return starsBefore > 0 && reached.progress.empty();
}

bool TutorialShopArrow::IsTutorialStepTaken(TutorialStep step) const {
    switch (step) {
        case TutorialStep::Step4: return _playerStateModel->finishedTutorialLevelFour();
        case TutorialStep::Step2: return _playerStateModel->finishedTutorialLevelTwo();
        // Other steps have no flag to look up, so only the level and the shop visit can hold their
        // hint back.
        default: return false;
    }
}

void TutorialShopArrow::Pulse() {
    if (!_arrow) return;
    engine::Transform& arrow = _arrow->transform();
    engine::Vec3 position = arrow.localPosition();
    // Each way takes one second whatever the length: with 20 the arrow is 10 up after half a
    // second, 20 after one and back at its start after two. Unscaled time keeps it moving when the
    // game's clock is slowed or stopped.
    position.y = _cachedY + engine::PingPong(engine::Time::unscaledTime() * _length, _length);
    arrow.SetLocalPosition(position);
}

void TutorialShopArrow::SubscribeToBackButtonEvent() {
    _backButtonManager->AddBackButtonHandler({this, &TutorialShopArrow::HandleBackButtonPress});
}

void TutorialShopArrow::UnSubscribeFromBackButtonEvent() {
    // Called from both OnDisable and OnDestroy, and also when Start never added the handler.
    _backButtonManager->RemoveBackButtonHandler({this, &TutorialShopArrow::HandleBackButtonPress});
}

// Switches the whole object off without recording a shop visit, unlike OnShopClosed.
bool TutorialShopArrow::HandleBackButtonPress() {
    gameObject().SetActive(false);
    return true;
}

}  // namespace glitzway::screens
