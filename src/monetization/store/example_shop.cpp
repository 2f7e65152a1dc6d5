/*
 * Lets a button open a shop popup without knowing about it. A tap plays the click sound and
 * dispatches a signal that carries no data, and the command, when it is executed, hands the
 * modality manager a modal made from kTemplate. View and command do not call each other.
 */
#include "monetization/store/example_shop.h"

#include "data/economy/currency_state_model.h"
#include "presentation/modals/app_modal_handle.h"
#include "presentation/modals/modality_manager.h"
#include "presentation/sound/sound_manager.h"
#include "util/logging/core_logger.h"

namespace glitzway::monetization {

void ExampleShopButtonView::Describe(engine::Fields& fields) {
    fields.Handler("OnClick", this, &ExampleShopButtonView::OnClick);
}

void ExampleShopButtonView::Inject(engine::Injector& inject) {
    GameView::Inject(inject);
    inject(_requestOpenShopSignal, _updateCurrencySignal, _soundManager, _currencyStateModel);
}

void ExampleShopButtonView::OnClick() {
    _soundManager->PlayButtonClick();
    _requestOpenShopSignal->Dispatch();
}

void ExampleShopButtonCommand::Inject(engine::Injector& inject) {
    GameCommand::Inject(inject);
    inject(_modalityManager);
}

void ExampleShopButtonCommand::Execute() {
    util::CoreLogger::LogDebug("ExampleShopButtonCommand", "Execute");
    // Each execution makes a handle of its own.
    _modalityManager->Add(std::make_shared<presentation::AppModalHandle>(kTemplate), true, false);
}

}  // namespace glitzway::monetization
