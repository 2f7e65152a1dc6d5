/*
 * Joins the rating dialog to the rating service and to the game's own record. The command asks the
 * service first and then adds the modal; once the view starts it stamps the time of display, and
 * its handlers report the answer.
 */
#include "monetization/rate_us/rate_us_view.h"

#include "data/database/unit_of_work.h"
#include "monetization/rate_us/rate_us_state_model.h"
#include "presentation/modals/app_modal_handle.h"
#include "presentation/modals/modality_manager.h"
#include "util/logging/core_logger.h"

namespace glitzway::monetization {

void RateUsView::Describe(engine::Fields& fields) {
    fields("NeverShowToggle", _neverShowToggle);
    // Handlers are registered under text names, so renaming a method does not rename its entry
    // here.
    fields.Handler("OnRate", this, &RateUsView::OnRate);
    fields.Handler("OnLater", this, &RateUsView::OnLater);
    fields.Handler("OnClose", this, &RateUsView::OnClose);
}

void RateUsView::Inject(engine::Injector& inject) {
    MainView::Inject(inject);
    inject(_rateUsService, _rateUsModel);
}

void RateUsView::Start() {
    MainView::Start();
    // Declared before the setter and alive until the method ends, so the setter's save falls
    // within it.
    data::UnitOfWork work(*_rateUsModel);
    _rateUsModel->SetLastDisplayed(engine::Time::localNow());
}

void ShowRateUsCommand::Inject(engine::Injector& inject) {
    inject(_modalityManager, _rateUsService);
}

void ShowRateUsCommand::Execute() {
    util::CoreLogger::LogDebug("ShowRateUsCommand", "Execute");
    if (!_rateUsService->ShouldShowRateUs()) return;
    _modalityManager->Add(std::make_shared<presentation::AppModalHandle>("GamePopups/RateUsModal"),
                          /*isOverriding=*/true, /*isStacking=*/false);
}

}  // namespace glitzway::monetization
