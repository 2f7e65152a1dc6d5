/*
 * Wraps the dialog's data in a handle for one fixed template and passes it to the modality
 * manager, which `InitService` must have resolved before `Show` is called.
 */
#include "presentation/dialogs/general_dialog_service.h"

#include "core/services/service_resolver.h"
#include "presentation/modals/app_modal_handle.h"

namespace glitzway::presentation {

engine::Coroutine GeneralDialogService::InitService(core::IServiceResolver& resolver) {
    _modalityManager = resolver.Get<IModalityManager>();
    co_return;
}

ModalHandlePtr GeneralDialogService::Show(GeneralDialogData data, bool isOverriding, bool isCloseOnOutSideTap,
                                          bool stacking) {
    auto handle = std::make_shared<DataModalHandle<GeneralDialogData>>("GamePopups/GenericDialog", std::move(data));
    // Set before `Add` receives the handle; otherwise the handle keeps its default mask.
    if (isCloseOnOutSideTap) handle->MaskType = IModalMaskType::CloseOnOutSideTap;
    return _modalityManager->Add(handle, isOverriding, stacking);
}

}  // namespace glitzway::presentation
