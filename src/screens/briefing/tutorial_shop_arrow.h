#pragma once

#include "core/views/game_view.h"
#include "data/progress/level_state_model.h"
#include "engine/events/event.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/drawing/image.h"
#include "engine/ui/text/text.h"
#include "monetization/analytics/delta_dna_manager_events.h"
#include "presentation/back_key/back_button_manager.h"
#include "presentation/back_key/back_button_service.h"
#include "runner/progress/player_state_model.h"
#include "screens/map/map_manager.h"
#include "screens/shop/zefo_shop.h"

namespace glitzway::screens {

/// An arrow on the map that shows a new player the way, once the level before `activateOnLevelReached` has a star and
/// that level has not been played, until its tutorial step is done. Shown while the map has a shop, it also puts the
/// shop into its tutorial mode, so that the first visit walks the player through an upgrade, and it hides once that
/// visit closes the shop, for good: it has shown the way. It has its place over the map at rest, so it fades out while
/// the map is moved away from where it rests, and back in once the map is there again.
class TutorialShopArrow : public core::GameView, public presentation::IBackButtonListener {
public:
    enum class TutorialStep { None, Step1, Step2, Step3, Step4 };
    friend void DescribeEnum(engine::EnumNames<TutorialStep>& names) {
        names.InOrder({"None", "Step1", "Step2", "Step3", "Step4"});
    }

    void Describe(engine::Fields& fields) override;
    void Inject(engine::Injector& inject) override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

    /// A level of 1 or less counts as 2.
    bool LevelReachedCheck(int level) const;
    bool IsTutorialStepTaken(TutorialStep step) const;
    /// Bobs the arrow up by `length` in one second and back in the next.
    void Pulse();

    virtual void SubscribeToBackButtonEvent();
    virtual void UnSubscribeFromBackButtonEvent();
    /// Hides the arrow, and uses the press up.
    bool HandleBackButtonPress() override;

    engine::Event<> updater;

private:
    void ShowPieces(bool shown) const;
    /// Fades the pieces in where the map rests and out elsewhere.
    void FollowTheMap();
    void OnShopClosed();
    std::string StepName() const;

    engine::Injected<runner::PlayerStateModel> _playerStateModel;
    engine::Injected<data::LevelStateModel> _levelStateModel;
    engine::Injected<monetization::DeltaDNAManagerEvents> _dnaEvents;
    engine::Injected<presentation::BackButtonManager> _backButtonManager;

    engine::Ref<ZefoShop> _shop;
    engine::Ref<MapManager> _map;
    engine::Ref<engine::CanvasGroup> _fade;
    engine::Ref<engine::Image> _mask, _arrow;
    engine::Ref<engine::Text> _description;
    int _activateOnLevelReached = 2;
    bool _animate = false;
    float _length = 0.5f;
    TutorialStep _tutorialStep = TutorialStep::None;
    bool _shouldSubscribeToBackButton = false;

    float _cachedY = 0;
    bool _shouldWriteToState = false;
};

}  // namespace glitzway::screens
