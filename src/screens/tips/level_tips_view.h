#pragma once

#include <string>
#include <vector>

#include "core/views/game_view.h"
#include "engine/animation/curve.h"
#include "engine/base/random.h"
#include "engine/events/event.h"
#include "engine/ui/layout/rect_transform.h"
#include "engine/ui/text/text.h"

namespace glitzway::runner {
class Box;
class Currency;
class PlayerStateModel;
enum class PowerupType;
enum class RunResult;
}  // namespace glitzway::runner

namespace glitzway::screens {

class FanBonusConfigModel;

/// The tip line of a run: a text and a banner that slide in from either side, stay a few seconds and leave. It shows
/// what is sent to it (the level's first tip, the tutorial's instructions) on every level, and from level 4 on also
/// the level's own tips at their triggers and, once for each player, the tips that a run's events call up by key.
/// Tips that come while one is showing wait their turn, except a level's, which takes the place at once. A tip that
/// names a power-up which the run can neither lay nor find the player owning is not told.
class LevelTipsView : public core::GameView {
public:
    /// The key under which a sent text waits.
    static constexpr std::string_view kSentTipKey = "TEMP";
    /// The highest level on which only sent texts are shown.
    static constexpr int kLastQuietLevel = 3;

    void Describe(engine::Fields& fields) override;
    void Inject(engine::Injector& inject) override;
    void Start() override;
    void Update() override { _updater(); }

    /// Listens to every source of tips.
    void Subscribe();
    void Unsubscribe();
    bool isSubscribed() const { return _isSubscribed; }

    /// Shows the tip of that key once for each player, now or after the tips that are waiting.
    void TryShowTip(std::string key);
    bool isShowing() const { return enabled(); }

private:
    void OnLevelTipTriggered(int index);
    void OnShowTip(std::string message);
    void OnHardCurrencyCollected(runner::Currency& currency, int amount);
    void OnPowerupExpired(runner::PowerupType type);
    void OnPowerupCollected(runner::PowerupType type);
    void OnScoreMultiplierIncreased(float multiplier);
    void OnBoxCollected(runner::Box& box);
    void OnStarReached(int star);
    void OnChaseStart();
    void OnLevelRestart() {
        _victory = false;
        TryShowTip("FAIL");
    }
    void OnRunEnd(runner::RunResult result);

    /// Whether the tip speaks only of power-ups that this run can give or that the player owns.
    static bool Tells(std::string_view text);
    /// A key followed by a number from 1 to `count`.
    void TryShowNumberedTip(std::string_view key, int count);
    void TryStack(const std::string& key);
    void EnterShowState(const std::string& text);
    void Show();
    void ExitShowState();
    void PlaceHidden();
    /// The banner's anchored position; its text keeps its place on it.
    void Place(engine::Vec2 banner);
    void ClearStack();

    engine::Injected<FanBonusConfigModel> _fanBonus;
    engine::Injected<runner::PlayerStateModel> _playerState;

    engine::Ref<engine::Text> _tipText;
    engine::Ref<engine::RectTransform> _tipBanner;
    engine::Ref<engine::Transform> _wrapper;
    int _wrapperRotation = 3;
    float _tipDuration = 3;
    engine::Curve _showCurve;
    /// The negative of where the banner, and its text with it, waits out of sight.
    engine::Vec2 _tipTextStartPostion{1536, 0};
    bool _stack = true;

    bool _isSubscribed = false;
    /// From the last star to the next attempt, while the victory plays and the result stands, no tip comes.
    bool _victory = false;
    float _tipTimer = 0;
    engine::Event<> _updater;
    std::vector<std::string> _tipStack;
    std::vector<std::string> _tipStackKeys;
    engine::RandomStream _random{11};
};

}  // namespace glitzway::screens
