/*
 * Opens, closes and rolls the credits. The manager instantiates the panel from a template,
 * publishes itself in two statics, and closes from the button or the back key, both ending in the
 * same delayed destroy. The control keeps its motion as listeners on one event that Update raises:
 * first the delay, then the roll. Drags stop and resume the roll by taking its listener off and
 * putting it back.
 */
#include "screens/popups/credits_panel.h"

#include "engine/resources/resources.h"

namespace glitzway::screens {

void CreditsPanelManager::OpenCreditsPanel() {
    engine::Instantiate(engine::Resources::LoadTemplate(kPanel))->SetName("CreditsPanel");
}

void CreditsPanelManager::Describe(engine::Fields& fields) {
    fields.Handler("OnCloseClickButton", this, &CreditsPanelManager::OnCloseClickButton);
}

void CreditsPanelManager::Inject(engine::Injector& inject) {
    GameView::Inject(inject);
    inject(_backButonClick);
}

void CreditsPanelManager::Start() {
    GameView::Start();
    instanc = this;
    CreditsPanelGameObj = gameObject();
    _backButonClick->AddBackButtonHandler({this, &CreditsPanelManager::HideAndRemove});
}

void CreditsPanelManager::OnDestroy() {
    // A newer panel may have taken the statics over, and then they are left to it.
    if (instanc.get() == this) {
        instanc = nullptr;
        CreditsPanelGameObj = nullptr;
    }
    _backButonClick->RemoveBackButtonHandler({this, &CreditsPanelManager::HideAndRemove});
    GameView::OnDestroy();
}

void CreditsPanelManager::OnCloseClickButton() {
    // The panel lives on for kCloseDelay, so the handler goes now, or a press of the back key in
    // that time would still reach it.
    _backButonClick->RemoveBackButtonHandler({this, &CreditsPanelManager::HideAndRemove});
    DistroyPanel();
}

void CreditsPanelManager::DistroyPanel() {
    engine::Destroy(engine::Ref<engine::GameObject>(gameObject()), kCloseDelay);
}

bool CreditsPanelManager::HideAndRemove() {
    DistroyPanel();
    return true;
}

void CreditsPanelControl::Describe(engine::Fields& fields) {
    fields("ScrollableText", _scrollableText);
    fields("maxUpPos", _maxUpPos);
    fields("speedOfMoving", _speedOfMoving);
    fields("delayTime", _delayTime);
}

void CreditsPanelControl::Start() {
    // The height at the start becomes the lowest point to which a drag can pull the text.
    if (_scrollableText) _startPos = _scrollableText->localPosition().y;
    _updated += {this, &CreditsPanelControl::DelayStartOfMovigText};
}

void CreditsPanelControl::DelayStartOfMovigText() {
    _delayTime -= engine::Time::unscaledDeltaTime();
    if (_delayTime >= 0) return;
    _updated -= {this, &CreditsPanelControl::DelayStartOfMovigText};
    // A drag that ended during the delay has already added the roll, so it comes off first and is
    // not added twice.
    _updated -= {this, &CreditsPanelControl::MovingText};
    _updated += {this, &CreditsPanelControl::MovingText};
}

void CreditsPanelControl::MovingText() {
    if (!_scrollableText) return;
    const float height = _scrollableText->localPosition().y;
    // With the default fields the text covers 5500 units, from -1150 to 4350, at 500 a second,
    // which takes 11 seconds.
    if (height < _maxUpPos) MoveTextTo(height + engine::Time::unscaledDeltaTime() * _speedOfMoving);
    if (_scrollableText->localPosition().y >= _maxUpPos) _updated -= {this, &CreditsPanelControl::MovingText};
}

void CreditsPanelControl::MoveTextTo(float height) {
    engine::Vec3 at = _scrollableText->localPosition();
    at.y = std::min(height, _maxUpPos);
    _scrollableText->SetLocalPosition(at);
}

void CreditsPanelControl::OnPointer(engine::EventTriggerType type, const engine::PointerEventData& pointer) {
    using enum engine::EventTriggerType;
    switch (type) {
        case BeginDrag: _updated -= {this, &CreditsPanelControl::MovingText}; break;
        case Drag: {
            if (!_scrollableText) break;
            // Both points are taken into the parent's space, the one localPosition is measured in,
            // so their difference can be added to the height directly. If either conversion fails,
            // the text stays put.
            const auto now = pointer.ToLocal(pointer.position, *_scrollableText->parent());
            const auto before = pointer.ToLocal(pointer.position - pointer.delta, *_scrollableText->parent());
            if (now && before) MoveTextTo(std::max(_startPos, _scrollableText->localPosition().y + now->y - before->y));
            break;
        }
        case EndDrag:
            _updated -= {this, &CreditsPanelControl::MovingText};
            _updated += {this, &CreditsPanelControl::MovingText};
            break;
        default: break;
    }
}

}  // namespace glitzway::screens
