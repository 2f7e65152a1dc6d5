#pragma once

#include "core/views/game_view.h"
#include "engine/animation/tween.h"
#include "engine/ui/drawing/image.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "monetization/analytics/delta_dna_manager_events.h"
#include "screens/briefing/start_level_screen.h"

namespace glitzway::screens {

/// The second level's briefing explained, once: first the objective and its stars under a moving hand, then, after a
/// tap, the way to Play. It lies over the briefing with its own copy of the objective panel.
class TutorialStartLevel : public core::GameView {
public:
    static constexpr float kHandSeconds = 1.5f;
    /// A press counts only this long after the first step shows, so the tap that opened the level does not skip it.
    static constexpr float kFirstTapDelay = 0.5f;

    void Describe(engine::Fields& fields) override;
    void Inject(engine::Injector& inject) override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void ShowTutorialScreen();
    void CloseTutorialScreen();
    /// Takes both steps away, as when the briefing under them closes.
    void HideTutorialScreen();
    void TutorialOnButtonPlay();
    void CopyObjectivePanel(const engine::Ref<engine::Text>& label, const engine::Ref<engine::Image>& icon,
                            const std::vector<engine::Ref<engine::Text>>& starAmounts,
                            const std::vector<StarPanel>& stars);

    const engine::Ref<engine::Button>& play() const { return _play; }
    bool canTap() const { return _canTap; }

private:
    engine::Injected<monetization::DeltaDNAManagerEvents> _dnaEvents;

    engine::Ref<engine::GameObject> _panel, _panel2;
    engine::Ref<engine::Button> _play;
    engine::Ref<engine::Transform> _handPos, _handPointer;
    engine::Ref<engine::Text> _objectiveDescriptionLabel;
    engine::Ref<engine::Image> _objectiveIcon;
    std::vector<engine::Ref<engine::Text>> _objectiveStarAmount;
    std::vector<StarPanel> _stars;

    engine::Tween _tween;
    bool _canTap = false;
    float _counter = 0;
    engine::Vec3 _locPos{};
};

}  // namespace glitzway::screens
