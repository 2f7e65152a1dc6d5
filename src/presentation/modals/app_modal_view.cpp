/*
 * Moves a modal's view from closed through opening, open and closing back to closed, and raises
 * events that its handle and scripts can wait for. `Open` and `Close` set the state first and then
 * call `OnOpen` or `OnClose`, which lead to the matching completion method at once or when a clip
 * ends. The animator variant only sets triggers and relies on its clips' events to finish.
 */
#include "presentation/modals/app_modal_view.h"

#include "engine/animation/animator.h"

namespace glitzway::presentation {

void AppModalView::Describe(engine::Fields& fields) {
    fields.Handler("Close", this, &AppModalView::Close);
}

void AppModalView::Open() {
    if (_state == States::Opening || _state == States::Open) return;
    _isInBackground = false;
    gameObject().SetActive(true);
    // Set after the object is activated, so that an `OnEnable` running during the activation does
    // not see Opening and set the open trigger a second time.
    _state = States::Opening;
    OpenEvent();
    OnOpen();
}

void AppModalView::Close() {
    if (_state == States::Closing) return;
    // The exchange stores Closing and yields the previous state: Opening gives true and skips
    // `OnClose`, while Open in the foreground gives false and lets the closing animation run.
    bool atOnce = std::exchange(_state, States::Closing) == States::Opening || _isInBackground;
    atOnce ? OnCloseComplete() : OnClose();
}

void AppModalView::MoveToBackground() {
    // Hiding the object would cut off the clip whose event ends the close, so the close is
    // finished here instead. Its listeners run before this call returns.
    if (_state == States::Closing) return OnCloseComplete();
    _isInBackground = true;
    gameObject().SetActive(false);
}

void AppModalView::RetunToForeground() {
    if (_state == States::Closing) return;
    _isInBackground = false;
    gameObject().SetActive(true);
}

void AppModalView::OnOpenComplete() {
    _state = States::Open;
    OpenCompleteEvent();
}

void AppModalView::OnCloseComplete() {
    // State and object are settled before the event goes out, so a listener finds the view closed
    // and can open it again.
    _state = States::Closed;
    gameObject().SetActive(false);
    CloseCompleteEvent();
}

void AnimatorModalView::Describe(engine::Fields& fields) {
    AppModalView::Describe(fields);
    fields("openTrigger", _openTrigger);
    fields("closeTrigger", _closeTrigger);
    fields.Handler("OnOpenAnimationComplete", this, &AnimatorModalView::OnOpenAnimationComplete);
    fields.Handler("OnCloseAnimationComplete", this, &AnimatorModalView::OnCloseAnimationComplete);
}

void AnimatorModalView::OnEnable() {
    // A view hidden while still opening is in the state Opening when it comes back, so the trigger
    // is set again to let the opening finish.
    if (State() == States::Opening) OnOpen();
}

void AnimatorModalView::Open(std::string trigger) {
    _openTrigger = std::move(trigger);
    Open();
}

void AnimatorModalView::Close(std::string trigger) {
    _closeTrigger = std::move(trigger);
    Close();
}

void AnimatorModalView::OnOpen() {
    GetComponent<engine::Animator>()->SetTrigger(_openTrigger);
}

void AnimatorModalView::OnClose() {
    GetComponent<engine::Animator>()->SetTrigger(_closeTrigger);
}

void AnimatorModalView::OnOpenAnimationComplete() {
    // An event from the opening clip that arrives after a close has begun is dropped; otherwise it
    // would turn Closing back into Open.
    if (State() == States::Opening) OnOpenComplete();
}

}  // namespace glitzway::presentation
