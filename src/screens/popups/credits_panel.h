#pragma once

#include "core/views/game_view.h"
#include "engine/ui/pointer/pointer_handler.h"
#include "presentation/back_key/back_button_manager.h"

namespace glitzway::screens {

/// The credits, opened from the settings over the map. The back key or the close button take them away.
class CreditsPanelManager : public core::GameView {
public:
    static constexpr std::string_view kPanel = "Credits/CreditsPanel";
    static constexpr float kCloseDelay = 0.3f;

    static void OpenCreditsPanel();

    void Describe(engine::Fields& fields) override;
    void Inject(engine::Injector& inject) override;
    void Start() override;
    void OnDestroy() override;

    void OnCloseClickButton();
    void DistroyPanel();
    bool HideAndRemove();

    inline static engine::Ref<engine::GameObject> CreditsPanelGameObj;
    inline static engine::Ref<CreditsPanelManager> instanc;

private:
    engine::Injected<presentation::BackButtonManager> _backButonClick;
};

/// Rolls the credits upwards by themselves after a moment, until their end shows. A drag holds the roll and moves
/// the text by hand; the roll carries on from there when the finger lifts.
class CreditsPanelControl : public engine::PointerHandler {
public:
    void Describe(engine::Fields& fields) override;
    void Start() override;
    void Update() override { _updated(); }

    bool TakesDrags() const override { return true; }
    void OnPointer(engine::EventTriggerType type, const engine::PointerEventData& pointer) override;

    void DelayStartOfMovigText();
    void MovingText();

private:
    void MoveTextTo(float height);

    engine::Ref<engine::Transform> _scrollableText;
    float _maxUpPos = 4350;
    float _speedOfMoving = 500;
    float _delayTime = 1;
    float _startPos = -1150;
    engine::Event<> _updated;
};

}  // namespace glitzway::screens
