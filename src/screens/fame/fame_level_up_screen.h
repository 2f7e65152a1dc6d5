#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/views/game_view.h"
#include "data/catalog/item_config_data.h"
#include "engine/animation/curve.h"
#include "engine/particles/particle_system.h"
#include "engine/ui/drawing/image.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "util/routines/routine.h"

namespace glitzway::presentation {
class BackButtonManager;
}

namespace glitzway::screens {

/// One line of the level-up screen's rewards.
class FameListItem : public engine::Behaviour {
public:
    void Describe(engine::Fields& fields) override;

    engine::Ref<engine::Image> contentIcon;
    engine::Ref<engine::Text> rewardText;
};

/// Celebrates a new fame level at the end of a run: the title, a star that grows in and rocks, and what the level
/// gave. The back key closes it at once; the continue button only once its entrance is over.
class FameLevelUpScreen : public core::GameView {
public:
    static constexpr std::string_view kResource = "Fame/FameLevelUpScreen";
    /// The score multiplier that each level is said to add.
    static constexpr float kMultiplierPerLevel = 0.5f;

    /// A new screen over everything, not yet shown.
    static engine::Ref<FameLevelUpScreen> Create();
    /// Whether one is open.
    inline static bool screenActive = false;

    void Describe(engine::Fields& fields) override;
    void Inject(engine::Injector& inject) override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void Show(int newLevel, std::string title, std::string flavor, std::vector<data::ItemConfigData> rewards,
              int levelsGained);
    void ShowRewards(const std::vector<data::ItemConfigData>& rewards, int levelsGained);
    void Close();
    bool OnButtonBackAndroid();

private:
    void AddLine(const std::shared_ptr<engine::Sprite>& icon, const std::string& text);
    void OnTapToContinue();
    engine::Coroutine ShowRoutine(int newLevel, std::string title, std::string flavor,
                                  std::vector<data::ItemConfigData> rewards, int levelsGained);
    engine::Coroutine StarDoing();

    engine::Injected<presentation::BackButtonManager> _backButtonManager;

    engine::Ref<engine::GameObject> _screenRoot;
    engine::Ref<engine::Text> _fameName, _fameLevel, _description;
    engine::Ref<engine::Transform> _starModel, _starRotator, _infoPanel;
    engine::Curve _rotEaseType;
    engine::Ref<engine::Image> _rays, _glow;
    std::vector<engine::Ref<engine::ParticleSystem>> _starSfx;
    engine::Ref<engine::ParticleSystem> _starsBling;
    engine::Ref<engine::Button> _tapToContinue;
    bool _canSkip = false;
    engine::Ref<engine::Transform> _scrollViewContentRoot;
    engine::Ref<FameListItem> _listItemPrefab;
    std::shared_ptr<engine::Sprite> _iconFame, _iconCoin, _iconRazez;

    util::RoutineHandle _screenTween, _starDoingRoutine;
    bool _closed = false;
};

}  // namespace glitzway::screens
