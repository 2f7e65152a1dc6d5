/*
 * Connects the scripts that sit beside an `AppModalView` to its events. `BaseModalView` passes a
 * close request to the view, and waits for the view's completion events before it touches the back
 * key or dispatches a signal. `GameModalView` runs the other way round: the view's completed
 * opening starts the animation, and the end of the closing clip closes the view.
 */
#include "presentation/modals/base_modal_view.h"

#include "engine/animation/animator.h"

namespace glitzway::presentation {

namespace {

constexpr std::string_view OPEN_TRIGGER = "openPanel";
constexpr std::string_view CLOSE_TRIGGER = "closePanel";

}  // namespace

void BaseModalView::Describe(engine::Fields& fields) {
    fields.Handler("CloseModalView", this, &BaseModalView::CloseModalView);
}

void BaseModalView::Inject(engine::Injector& inject) {
    GameView::Inject(inject);
    inject(backButtonService, modalOpenedSignal, modalClosedSignal);
}

bool BaseModalView::HandleBackButtonPress() {
    CloseModalView();
    return true;
}

void BaseModalView::CloseModalView() {
    // Only starts the close. The back key listener is removed and the closed signal sent in
    // `OnModalCloseComplete`, after any closing animation.
    GetComponent<AppModalView>()->Close();
}

void BaseModalView::AddListeners() {
    engine::Ref<AppModalView> view = GetComponent<AppModalView>();
    view->OpenCompleteEvent += {this, &BaseModalView::OnModalOpenComplete};
    view->CloseCompleteEvent += {this, &BaseModalView::OnModalCloseComplete};
}

void BaseModalView::OnModalOpenComplete() {
    // Subscribed only now, so the back key does not reach this modal while its opening animation
    // still plays.
    SubscribeToBackButtonEvent();
    modalOpenedSignal->Dispatch(GetId());
}

void BaseModalView::OnModalCloseComplete() {
    UnSubscribeFromBackButtonEvent();
    modalClosedSignal->Dispatch(GetId());
}

void GameModalView::Describe(engine::Fields& fields) {
    fields.Handler("Close", this, &GameModalView::Close);
    fields.Handler("OnCloseAnimationComplete", this, &GameModalView::OnCloseAnimationComplete);
}

void GameModalView::Close() {
    // The view stays open during this clip. `OnCloseAnimationComplete` is what closes it, so a
    // clip without that event would leave the modal on screen.
    GetComponent<engine::Animator>()->SetTrigger(CLOSE_TRIGGER);
}

void GameModalView::AddListeners() {
    GetComponent<AppModalView>()->OpenCompleteEvent += {this, &GameModalView::OnOpenComplete};
}

void GameModalView::OnOpenComplete() {
    GetComponent<engine::Animator>()->SetTrigger(OPEN_TRIGGER);
}

}  // namespace glitzway::presentation
