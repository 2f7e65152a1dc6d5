/*
 * Shows the swipe lessons: an arrow, a hand that glides along the swipe, and words that are sent
 * through the showTip event instead of being written here. TutorialUI opens the panel when the
 * tutorial starts and asks for a closing banner when it ends. Everything timed is a step that
 * joins the panel's updater and leaves it when done: the hand's glide, the wait before a banner
 * and the banner's hold. The last two share _bannerTimer.
 */
#include "screens/tips/swipe_tutorial.h"

#include <fmt/args.h>

#include "runner/events/core_event_manager.h"
#include "runner/events/game_event_manager.h"

namespace glitzway::screens {
namespace {

using runner::CoreEventManager;
using runner::GameEventManager;
using runner::PlayerCommands;

std::string Highlighted(std::string_view word) {
    return fmt::format("<color=#ed008cff>{}</color>", word);
}

/// The template with its one placeholder filled. A template without one is shown as it is.
std::string Filled(const std::string& instruction, std::string_view word) {
    // The template is a field known only at run time, so it is formatted through an argument list
    // and its errors arrive as exceptions.
    fmt::dynamic_format_arg_store<fmt::format_context> arguments;
    arguments.push_back(Highlighted(word));
    try {
        return fmt::vformat(instruction, arguments);
    } catch (const fmt::format_error&) {
        // A malformed template, or one that asks for a second argument, is shown raw rather than
        // ending the lesson.
        return instruction;
    }
}

}  // namespace

void TutorialPanel::Describe(engine::Fields& fields) {
    Panel::Describe(fields);
    fields("left", _left);
    fields("right", _right);
    fields("up", _up);
    fields("down", _down);
    fields("hand", _hand);
    fields("leftPos", _leftPos);
    fields("rightPos", _rightPos);
    fields("upPos", _upPos);
    fields("downPos", _downPos);
    fields("banner", _banner);
    fields("introText", _introText);
    fields("leftText", _leftText);
    fields("rightText", _rightText);
    fields("jumpText", _jumpText);
    fields("jumpAgainText", _jumpAgainText);
    fields("rollText", _rollText);
    fields("rollAgainText", _rollAgainText);
    fields("fanText", _fanText);
    fields("bannerDuration", _bannerDuration);
}

// The steps are kept as members so that the same delegate can be added to the updater and later
// removed. This must run before anything joins.
void TutorialPanel::Bind(engine::Behaviour& owner) {
    _moveHand = {&owner, [this] { MoveHand(); }};
    _waitForBanner = {&owner, [this] { WaitForBanner(); }};
    _holdBanner = {&owner, [this] { HoldBanner(); }};
}

void TutorialPanel::Show() {
    Panel::Show();
    HideAll();
}

// Hides the parts only: steps already in the updater carry on until they remove themselves, and
// the text sent to the tip line is not recalled.
void TutorialPanel::HideAll() {
    for (engine::Image* part : {_left.get(), _right.get(), _up.get(), _down.get(), _hand.get()})
        part->gameObject().SetActive(false);
    _banner->SetActive(false);
}

// The counters choose the wording: the first right turn is taught as a turn, and each later one
// uses the fans' text. Jump and roll change to their "again" texts in the same way. The hand
// starts on the side opposite to the arrow, so a right swipe runs from _leftPos to _rightPos.
void TutorialPanel::ShowTip(PlayerCommands asked) {
    HideAll();
    switch (asked) {
        case PlayerCommands::TURN_RIGHT:
            Ask(*_right, rightCount++ == 0 ? Filled(_rightText, "RIGHT") : Filled(_fanText, "FANS"), *_leftPos,
                *_rightPos);
            break;
        case PlayerCommands::TURN_LEFT: Ask(*_left, Filled(_leftText, "LEFT"), *_rightPos, *_leftPos); break;
        case PlayerCommands::JUMP:
            Ask(*_up, Filled(jumpCount++ == 0 ? _jumpText : _jumpAgainText, "JUMP"), *_downPos, *_upPos);
            break;
        case PlayerCommands::ROLL:
            Ask(*_down, Filled(rollCount++ == 0 ? _rollText : _rollAgainText, "ROLL"), *_upPos, *_downPos);
            break;
        default: return;
    }
    // Reached only for the four swipes; another command leaves the parts hidden and the remembered
    // one unchanged.
    command = asked;
}

void TutorialPanel::HideOnDone(PlayerCommands issued) {
    if (issued == command) HideAll();
}

// The same duration is used twice, first as the wait and then as the hold: were it 2 seconds, the
// banner would come after 2 and go after 4.
void TutorialPanel::StartWaitBanner(std::string msg) {
    _pendingMessage = std::move(msg);
    _bannerTimer = _bannerDuration;
    Join(_waitForBanner);
}

void TutorialPanel::ShowBanner(const std::string& msg) {
    HideAll();
    GameEventManager::Events->showTip(msg);
    _banner->SetActive(true);
    _bannerTimer = _bannerDuration;
    Join(_holdBanner);
}

void TutorialPanel::Ask(engine::Image& arrow, const std::string& instruction, engine::Transform& from,
                        engine::Transform& to) {
    arrow.gameObject().SetActive(true);
    GameEventManager::Events->showTip(instruction);
    _banner->SetActive(true);
    _hand->gameObject().SetActive(true);
    _hand->transform().SetLocalPosition(from.localPosition());
    _end = to.localPosition();
    Join(_moveHand);
}

void TutorialPanel::MoveHand() {
    engine::Transform& hand = _hand->transform();
    const engine::Vec3 at = hand.localPosition();
    const engine::Vec3 way = _end - at;
    const float step = kHandSpeed * engine::Time::unscaledDeltaTime();
    const float left = glm::length(way);
    // The last step lands exactly on the end, which the comparison below relies on to stop. It
    // also covers a distance of zero, which the division could not.
    hand.SetLocalPosition(left <= step ? _end : at + way / left * step);
    if (hand.localPosition() == _end) updater -= _moveHand;
}

void TutorialPanel::WaitForBanner() {
    if (!BannerTimeIsUp()) return;
    // Leaves before ShowBanner resets the shared timer for the hold, so that the wait does not
    // count it down too.
    updater -= _waitForBanner;
    ShowBanner(_pendingMessage);
}

void TutorialPanel::HoldBanner() {
    if (!BannerTimeIsUp()) return;
    updater -= _holdBanner;
    HideAll();
}

void TutorialPanel::Join(const engine::Delegate<>& step) {
    // Removing first keeps a step in the updater once, so asking again during a glide does not
    // double the hand's speed.
    updater -= step;
    updater += step;
}

// Each call takes a frame off the timer, so a step must ask only once per frame.
bool TutorialPanel::BannerTimeIsUp() {
    _bannerTimer -= engine::Time::unscaledDeltaTime();
    return _bannerTimer <= 0;
}

void TutorialUI::Awake() {
    tutorialPanel.Bind(*this);
    tutorialPanel.updater.Clear();
    tutorialPanel.Hide();
    GameEventManager::Events->tutorialStart += {this, &TutorialUI::OnTutorialStart};
    GameEventManager::Events->tutorialEnd += {this, &TutorialUI::OnTutorialEnd};
}

void TutorialUI::OnTutorialStart() {
    gameObject().SetActive(true);
    tutorialPanel.Initialize();
    tutorialPanel.Show();
    // Removed before being added, so a tutorial that starts again does not handle each command
    // twice.
    GameEventManager::Events->tutorialCommandFilter -= {this, &TutorialUI::OnCommandAsked};
    GameEventManager::Events->tutorialCommandFilter += {this, &TutorialUI::OnCommandAsked};
    CoreEventManager::Events->commandIssued -= {this, &TutorialUI::OnCommandIssued};
    CoreEventManager::Events->commandIssued += {this, &TutorialUI::OnCommandIssued};
}

void TutorialUI::OnTutorialEnd() {
    tutorialPanel.StartWaitBanner(tutorialPanel.introText());
}

}  // namespace glitzway::screens
