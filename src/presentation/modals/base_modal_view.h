#pragma once

#include "core/views/game_view.h"
#include "presentation/back_key/back_button_service.h"
#include "presentation/modals/app_modal_view.h"
#include "presentation/modals/modality_manager.h"

namespace glitzway::presentation {

/// The script of a modal, beside its `AppModalView`: while open it is closed by the back key, and it announces its
/// opening and closing as signals.
class BaseModalView : public core::GameView, public IBackButtonListener {
public:
    void Describe(engine::Fields& fields) override;
    void Inject(engine::Injector& inject) override;

    bool HandleBackButtonPress() override;
    void CloseModalView();

protected:
    void AddListeners() override;
    virtual void SubscribeToBackButtonEvent() { backButtonService->AddListener(this); }
    virtual void UnSubscribeFromBackButtonEvent() { backButtonService->RemoveListener(this); }
    virtual void OnModalOpenComplete();
    virtual void OnModalCloseComplete();
    virtual std::string GetId() const { return gameObject().name(); }

    engine::Injected<IBackButtonService> backButtonService;
    engine::Injected<ModalOpenedSignal> modalOpenedSignal;
    engine::Injected<ModalClosedSignal> modalClosedSignal;
};

/// A modal that opens at once and then plays "openPanel". `Close` plays "closePanel", whose clip ends in the event
/// "OnCloseAnimationComplete".
class GameModalView : public core::MainView {
public:
    void Describe(engine::Fields& fields) override;
    void Close();

protected:
    void AddListeners() override;

private:
    void OnOpenComplete();
    void OnCloseAnimationComplete() { GetComponent<AppModalView>()->Close(); }
};

}  // namespace glitzway::presentation
