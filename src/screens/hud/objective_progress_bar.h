#pragma once

#include <array>
#include <memory>

#include "core/views/game_view.h"
#include "engine/graphics/sprite.h"
#include "engine/ui/drawing/image.h"
#include "engine/ui/text/text.h"
#include "monetization/analytics/delta_dna_manager_events.h"
#include "runner/hud/i_run_hud.h"
#include "runner/objective/objective_description.h"
#include "runner/player/player_controller.h"
#include "screens/widgets/powerup_icons.h"

namespace glitzway::screens {

class ObjectiveStar;

/// The pictures of the objectives, one for each kind, and for those about power-ups one for each power-up.
struct ObjectiveIcons {
    std::shared_ptr<engine::Sprite> collect, jump, run, slide, multiplier, paparazzi;
    /// `powerBubblegum`, `powerupCoinBubblegum` and the others, as the power-ups' rows name them.
    PowerupIcons power{&runner::PowerupKind::useObjectiveIcon}, powerupCoin{&runner::PowerupKind::coinsObjectiveIcon};
    std::shared_ptr<engine::Sprite> duration, powerAll;

    void Describe(engine::Fields& fields);
    /// Empty for an objective without a picture.
    std::shared_ptr<engine::Sprite> For(const runner::ObjectiveDescription& objective) const;
};

/// The level's objective over the run: its icon and progress, three star gauges, a label when a star is reached, and
/// at the start a banner that says what to do. On the first levels after the tutorial the banner brings the run to a
/// stop until it is acknowledged; on later ones it goes by itself. A pause shows the banner again, asking for the
/// amount that the bar counts towards. At the run's end the bar joins the result and pops its stars one after another.
class ObjectiveProgressBar : public core::GameView {
public:
    void Describe(engine::Fields& fields) override;
    void Inject(engine::Injector& inject) override;
    void Update() override { updater(); }

    /// The HUD calls it when the run's scene has started and at each restart; the bar may not have woken yet.
    void Initialize();
    /// Star 1 to 3, or 0 at a run's start.
    void OnStarReached(int milestone);
    void OnButtonGotIt();
    bool isStarAchieved() const { return _lastStarReached >= 0; }
    /// Drops the bar's handlers of the objective's events.
    void Unsubscribe();
    /// Takes the banner and the star's label down at once, with the steps that would end them, and tells nobody:
    /// the victory has the screen to itself. The gauges and the progress keep what they show for the result.
    void ClearTheStage();

    const engine::Ref<engine::Image>& bannerObjectiveIcon() const { return _bannerObjectiveIcon; }
    /// The objective's sentence with the next star's amount, as the banner shows it.
    static std::string GetObjectiveDescription();

    engine::Event<> updater;

private:
    void Subscribe();
    void OnObjectiveProgressed(int milestone, float progress, const std::string& message);
    void OnRunStart();
    void OnRunEnd(runner::RunResult result);
    void OnPlayerRevive(runner::PlayerController& player);
    void OnLevelReset();
    void OnPause();
    void OnResume();
    void MoveTo(const engine::Ref<engine::RectTransform>& anchor);
    void EnterBannerUpdate(const std::string& message, float duration);
    void BannerUpdate();
    void SlowDown();
    void ExitBannerUpdate();
    void ShowLabel();
    void LabelUpdater();
    void Reanimate();
    void Idle() {}

    engine::Injected<monetization::DeltaDNAManagerEvents> _dnaEvents;

    ObjectiveIcons _icons;
    std::vector<engine::Ref<ObjectiveStar>> _milestones;
    engine::Ref<engine::Text> _description, _progress;
    engine::Ref<engine::Image> _objectiveIcon, _bannerObjectiveIcon;
    engine::Ref<engine::GameObject> _banner, _gotItButton;
    engine::Ref<engine::Transform> _starReached;
    engine::Ref<engine::RectTransform> _runEndPosition, _revivePosition, _hudPosition, _selfUiRect, _panelProgress;
    engine::Color _win, _lose;
    bool _noBanner = false;

    int _currentStar = 0;
    int _lastStarReached = -1;
    float _bannerTimer = 0;
    float _labelTimer = 3;
    int _level = 0;
};

}  // namespace glitzway::screens
