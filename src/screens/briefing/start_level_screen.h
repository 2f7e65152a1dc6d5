#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/views/game_view.h"
#include "data/catalog/item_config_model.h"
#include "data/economy/inventory_state_model.h"
#include "data/match/match_state_model.h"
#include "data/progress/level_state_model.h"
#include "engine/animation/tween.h"
#include "engine/graphics/sprite.h"
#include "engine/ui/drawing/image.h"
#include "engine/ui/text/text.h"
#include "monetization/analytics/delta_dna_manager_events.h"
#include "presentation/back_key/back_button_manager.h"
#include "runner/config/level_config_model.h"
#include "runner/progress/player_state_model.h"
#include "social/friends/social_sync.h"

namespace glitzway::screens {

class MapLevelsManager;

/// One star's gauge on the briefing: a mask whose width is the share reached, and a tick once it is full.
struct StarPanel {
    void Describe(engine::Fields& fields);
    void Fill(float percentage) const;

    static constexpr float kFullWidth = 145;

    engine::Ref<engine::RectTransform> starMask;
    engine::Ref<engine::GameObject> nike;
};

class TutorialStartLevel;

/// The briefing over the map: the level's title and zone, its objective with the three star amounts and how far the
/// player has come towards each, and the character in use. Play starts the run; Back or the back key close it.
class StartLevelScreen : public core::GameView {
public:
    void Describe(engine::Fields& fields) override;
    void Inject(engine::Injector& inject) override;
    void Start() override;
    /// A developer key: C writes to the log whether the second level's first briefing would explain itself now.
    void Update() override;
    void OnDestroy() override;

    void ShowScreen(const std::string& levelId);
    void HideScreen();
    void onButtonPlayTap();
    void onButtonBackTap();
    bool HandleBackButton();
    bool TutorialCheck() const;
    void UpdateStarProgressBar(int currentProgress, const runner::ObjectiveDescription& objectiveDesc,
                               const std::string& levelId);
    static std::string GetNormalZoneName(runner::TrackSegmentZone zone);

    bool isShown() const;
    const engine::Ref<TutorialStartLevel>& tutorial() const { return _tutorialScript; }
    const std::string& selectedLevelId() const { return _selectedLevelId; }

private:
    engine::Ref<engine::GameObject> GetCharacter();
    void ShowCharacter();
    const std::shared_ptr<engine::Sprite>& IconOf(const runner::ObjectiveDescription& objective) const;

    engine::Injected<runner::LevelConfigModel> _levelConfigModel;
    engine::Injected<data::InventoryStateModel> _invetoryStateModel;
    engine::Injected<data::ItemConfigModel> _itemConfigModel;
    engine::Injected<data::MatchStateModel> _matchStateModel;
    engine::Injected<data::LevelStateModel> _levelStateModel;
    engine::Injected<runner::PlayerStateModel> _playerState;
    engine::Injected<presentation::BackButtonManager> _backButtonManager;
    engine::Injected<monetization::DeltaDNAManagerEvents> _dnaEvents;
    engine::Injected<social::ISocialSync> _socialSync;

    engine::Ref<MapLevelsManager> _mapLevelsManager;
    engine::Ref<engine::GameObject> _holder, _uiCanvas, _characterHolder;
    /// Fading away after a close, no longer to be tapped.
    bool _leaving = false;
    engine::Ref<engine::Transform> _sceneCamera;
    engine::Ref<engine::Text> _missionHeadline, _objectiveDescriptionLabel;
    engine::Ref<engine::Image> _objectiveIcon;
    std::vector<engine::Ref<engine::Text>> _objectiveStarAmount;
    std::vector<StarPanel> _stars;
    std::vector<std::shared_ptr<engine::Sprite>> _objectiveIcons, _objectivePowerupIcons,
        _objectivePowerupWithCoinsIcons;
    std::vector<engine::Ref<engine::GameObject>> _zones;
    std::string _tutorialPanelPath = "StartLevelScreen/StartLevelTutorial";

    std::string _selectedLevelId;
    engine::Ref<engine::GameObject> _characterModel;
    engine::Ref<TutorialStartLevel> _tutorialScript;
    engine::Tween _sway;
};

}  // namespace glitzway::screens
