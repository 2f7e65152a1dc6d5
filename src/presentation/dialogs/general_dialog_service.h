/*
 * Declares how callers ask for a general dialog, with one implementation that goes through the
 * modality manager and one that shows nothing. Callers should check the handle, because the null
 * service answers each request with null.
 */
#pragma once

#include "presentation/dialogs/general_dialog_data.h"
#include "presentation/modals/modality_manager.h"

namespace glitzway::presentation {

class IGeneralDialogService : public virtual core::IService {
public:
    /// The flags are those of `IModalityManager::Add`. Null when there is nothing to show it with.
    virtual ModalHandlePtr Show(GeneralDialogData data, bool isOverriding, bool isCloseOnOutSideTap, bool stacking) = 0;
};

class GeneralDialogService : public core::MonoService, public IGeneralDialogService {
public:
    ModalHandlePtr Show(GeneralDialogData data, bool isOverriding, bool isCloseOnOutSideTap, bool stacking) override;

private:
    engine::Coroutine InitService(core::IServiceResolver& resolver) override;

    // Set by `InitService`; `Show` depends on it.
    engine::Ref<IModalityManager> _modalityManager;
};

class NullGeneralDialogService : public core::NullService, public IGeneralDialogService {
public:
    ModalHandlePtr Show(GeneralDialogData, bool, bool, bool) override { return nullptr; }
};

}  // namespace glitzway::presentation
