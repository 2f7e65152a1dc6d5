#pragma once

#include <string>

#include "engine/events/event.h"
#include "engine/scene/behaviour.h"
#include "engine/ui/drawing/image.h"
#include "engine/ui/text/text.h"
#include "presentation/panels/panel.h"
#include "runner/player/player_commands.h"

namespace glitzway::screens {

/// The overlay of the tutorial's stops: an arrow for the move asked for, a hand that swipes that way, a banner, and
/// the instruction on the run's tip line. Making the move clears it. It keeps the time of the device, not the game's,
/// since the stops freeze the game.
class TutorialPanel : public presentation::Panel {
public:
    /// In the local units of the hand's parent.
    static constexpr float kHandSpeed = 2;

    void Describe(engine::Fields& fields);
    /// Makes the panel's steps, which live as long as the behaviour that steps them.
    void Bind(engine::Behaviour& owner);

    void Show() override;
    void HideAll();
    void Initialize() { rightCount = jumpCount = rollCount = 0; }

    /// Asks for a move; any other command clears the tip.
    void ShowTip(runner::PlayerCommands command);
    void HideOnDone(runner::PlayerCommands command);
    /// Waits as long as a banner lasts, then shows the closing words.
    void StartWaitBanner(std::string msg);
    void ShowBanner(const std::string& msg);
    const std::string& introText() const { return _introText; }

    engine::Event<> updater;
    int rightCount = 0, jumpCount = 0, rollCount = 0;
    runner::PlayerCommands command = runner::PlayerCommands::NONE;

private:
    void Ask(engine::Image& arrow, const std::string& instruction, engine::Transform& from, engine::Transform& to);
    void MoveHand();
    void WaitForBanner();
    void HoldBanner();
    /// Counts the banner's time down, and answers whether it is up.
    bool BannerTimeIsUp();
    /// Adds a step once.
    void Join(const engine::Delegate<>& step);

    engine::Ref<engine::Image> _left, _right, _up, _down, _hand;
    engine::Ref<engine::Transform> _leftPos, _rightPos, _upPos, _downPos;
    engine::Ref<engine::GameObject> _banner;
    std::string _introText, _leftText, _rightText, _jumpText, _jumpAgainText, _rollText, _rollAgainText, _fanText;
    engine::Vec3 _end{0};
    float _bannerDuration = 3;
    float _bannerTimer = 0;
    std::string _pendingMessage;
    engine::Delegate<> _moveHand, _waitForBanner, _holdBanner;
};

/// Puts the tutorial overlay up for the tutorial level's run, and steps it.
class TutorialUI : public engine::Behaviour {
public:
    void Describe(engine::Fields& fields) override { fields("tutorialPanel", tutorialPanel); }
    void Awake() override;
    void Update() override { tutorialPanel.updater(); }

    void OnTutorialStart();
    void OnTutorialEnd();

private:
    void OnCommandAsked(runner::PlayerCommands command) { tutorialPanel.ShowTip(command); }
    void OnCommandIssued(runner::PlayerCommands command) { tutorialPanel.HideOnDone(command); }

public:
    TutorialPanel tutorialPanel;
};

}  // namespace glitzway::screens
