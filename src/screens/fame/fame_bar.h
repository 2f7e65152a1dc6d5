#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/views/game_view.h"
#include "data/catalog/item_config_data.h"
#include "engine/animation/curve.h"
#include "engine/base/random.h"
#include "engine/ui/drawing/image.h"
#include "engine/ui/layout/rect_transform.h"
#include "engine/ui/text/text.h"
#include "util/routines/routine.h"

namespace glitzway::data {
struct SyncStatesSignal;
}
namespace glitzway::runner {
class PlayerStateModel;
}

namespace glitzway::screens {

class TitleConfigModel;

/// The player's fame level, its title, and a bar that fills towards the next level. On the map it shows where the
/// player stands and glows now and then; at a run's end it plays the fame that the run earned, level by level, and
/// opens the level-up screen when a level was gained. Everything runs on the scene's routines, in game time. A player
/// switch that brings another player's fame shows it at once, unless a level-up is playing.
class FameBar : public core::GameView {
public:
    /// The width of a full bar; its height is the scene's.
    static constexpr float kFullWidth = 935;

    void Describe(engine::Fields& fields) override;
    void Inject(engine::Injector& inject) override;
    void Awake() override;
    void Update() override;

    void UpdateToCurrentLevel();
    void UpdateToPrevLevel();
    /// Sweeps the glow over the bar every few seconds, until the scene ends.
    void Idle();
    /// `title`, `flavor` and `rewards` are for the level-up screen; the bar names each level by its own title.
    void LevelUp(int levelsGained, float startValue, float endValue, int prevLevel, int newLevel, std::string title,
                 std::string flavor, std::vector<data::ItemConfigData> rewards);
    /// Ends a level-up that is still playing, as when its screen goes away: the bar stays where it is, and the
    /// level-up screen does not open.
    void StopLevelUp();
    /// Brings a level-up that is still playing to its end at once: the bar shows the new level and fill, and the
    /// level-up screen opens now. Answers false, and does nothing, when no level-up screen is still to come.
    bool FinishLevelUp();

    void SetBarValueTo(float amount);
    void FillBarAnimated(float amount, float duration, bool showGlow);
    void FillBarFromScratchAnimated(float amount, float duration, bool showGlow);
    /// Throws the level number at the player. A slap still running is finished first.
    void LevelNumberSlap();

private:
    void AddListeners() override;
    void RemoveListeners() override;
    void OnStatesSynced(const std::vector<std::string>& states);
    void ShowLevel(int level, float fill);
    void ShowLevelName(int level);
    void SetBarWidth(float width);
    void StopGlow();
    void ResetLevelNumber();
    void OpenLevelUpScreen(int newLevel, std::string title, std::string flavor,
                           std::vector<data::ItemConfigData> rewards, int levelsGained);

    engine::Coroutine FillBarRoutine(float amount, float duration);
    engine::Coroutine GlowRoutine(float delay, float duration);
    engine::Coroutine LevelUpRoutine(int levelsGained, float startValue, float endValue, int prevLevel, int newLevel,
                                     std::string title, std::string flavor, std::vector<data::ItemConfigData> rewards);
    engine::Coroutine LevelNumberSlapRoutine();
    engine::Coroutine IdleRoutine();

    engine::Injected<runner::PlayerStateModel> _playerStateModel;
    engine::Injected<TitleConfigModel> _titleConfigModel;
    engine::Injected<data::SyncStatesSignal> _syncStatesSignal;

    engine::Ref<engine::Text> _fameRankName, _fameLevelNum;
    engine::Ref<engine::RectTransform> _fillBar, _glowRoot;
    engine::Ref<engine::Image> _glowImage;
    engine::Vec2 _defaultBarSize{kFullWidth, 40};
    engine::Curve _fillEaseType, _colorEaseType, _levelNumEaseType;

    /// What the level-up screen will show once the playing level-up has filled the bar.
    struct ComingScreen {
        int newLevel = 0, levelsGained = 0;
        float endValue = 0;
        std::string title, flavor;
        std::vector<data::ItemConfigData> rewards;
    };
    std::optional<ComingScreen> _comingScreen;
    util::RoutineHandle _fillTween, _glowTween, _levelUpTween, _levelNumTween;
    /// As the scene made them, so that a glow or a slap cut short never leaves them changed.
    float _glowRestWidth = 0;
    engine::Vec3 _levelNumRestScale{1};
    engine::RandomStream _random{7};
};

}  // namespace glitzway::screens
