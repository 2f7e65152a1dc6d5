#pragma once

#include "core/views/game_view.h"
#include "data/progress/level_state_model.h"
#include "engine/scene/messages.h"
#include "monetization/analytics/delta_dna_manager_events.h"
#include "presentation/back_key/back_button_manager.h"
#include "runner/progress/player_state_model.h"

namespace glitzway::screens {

/// An arrow on the map that shows a new player where to go next, once the level before a given one has a star, until
/// its step of the tutorial is done. It bobs while shown, and an arrow that shows puts the shop in its tutorial mode.
class TutorialShopArrow : public core::GameView {
public:
    enum class TutorialStep { None, Step1, Step2, Step3, Step4 };
    friend void DescribeEnum(engine::EnumNames<TutorialStep>& names) {
        names.InOrder({"None", "Step1", "Step2", "Step3", "Step4"});
    }

    void Describe(engine::Fields& fields) override;
    void Inject(engine::Injector& inject) override;
    void Start() override;
    void Update() override { _updater(); }
    void OnDisable() override;
    void OnDestroy() override;

    bool LevelReachedCheck(int level) const;
    bool IsTutorialStepTaken(TutorialStep step) const;
    void Pulse();
    bool HandleBackButtonPress();

    bool isShown() const { return _shouldWriteToState; }

private:
    engine::Injected<data::LevelStateModel> _levelStateModel;
    engine::Injected<runner::PlayerStateModel> _playerState;
    engine::Injected<presentation::BackButtonManager> _backButtonManager;
    engine::Injected<monetization::DeltaDNAManagerEvents> _dnaEvents;

    engine::Ref<engine::GameObject> _mask, _arrow, _description;
    int _activateOnLevelReached = 2;
    bool _animate = false;
    float _length = 0.5f;
    TutorialStep _tutorialStep = TutorialStep::None;
    bool _shouldSubscribeToBackButton = false;

    engine::Event<> _updater;
    float _cachedY = 0;
    bool _shouldWriteToState = false;
};

}  // namespace glitzway::screens
