/*
 * A click plays the button sound and dispatches the request signal, while the command, when
 * executed, gives the modality manager a new handle for the settings template.
 */
#include "presentation/modals/open_settings.h"

#include "presentation/modals/app_modal_handle.h"
#include "util/logging/core_logger.h"

namespace glitzway::presentation {

void OpenSettingCommand::Execute() {
    util::CoreLogger::LogDebug("OpenSettingCommand", "Execute");
    // Overriding without stacking: a modal already showing is hidden, not queued behind, and
    // returns when the settings close.
    _modalityManager->Add(std::make_shared<AppModalHandle>("GamePopups/SettingsModal"), true, false);
}

void OpenSettingsButtonView::Describe(engine::Fields& fields) {
    fields.Handler("OnClick", this, &OpenSettingsButtonView::OnClick);
}

void OpenSettingsButtonView::Inject(engine::Injector& inject) {
    MainView::Inject(inject);
    inject(_openSettingsSignal, _soundManager);
}

void OpenSettingsButtonView::OnClick() {
    _soundManager->PlayButtonClick();
    _openSettingsSignal->Dispatch();
}

}  // namespace glitzway::presentation
