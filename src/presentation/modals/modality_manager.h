#pragma once

#include <deque>
#include <vector>

#include "core/services/service.h"
#include "engine/events/signal.h"
#include "presentation/modals/i_modal_handle.h"
#include "presentation/modals/modals_canvas.h"

namespace glitzway::presentation {

/// With the id of the modal's view.
struct ModalOpenedSignal : engine::Signal<std::string> {};
struct ModalClosedSignal : engine::Signal<std::string> {};

class IModalityManager : public virtual core::IService {
public:
    /// Opens the modal, and answers it. If another is showing: with neither flag the new one waits its turn; with one,
    /// the other is hidden until the new one closes; with both, the other stays in sight beneath it.
    virtual ModalHandlePtr Add(ModalHandlePtr handle, bool isOverriding, bool isStacking) = 0;
    virtual bool IsModalPresent() const = 0;
    virtual std::string ModalName() const = 0;
    /// Closes the one that is showing, and forgets the rest.
    virtual void CloseAllModals() = 0;
};

/// Shows modals on the first canvas below the kernel, over its mask. Those in the background come back, newest first,
/// before those that wait open, oldest first.
class ModalityManager : public core::MonoService, public IModalityManager {
public:
    ModalHandlePtr Add(ModalHandlePtr handle, bool isOverriding, bool isStacking) override;
    bool IsModalPresent() const override { return _current != nullptr; }
    std::string ModalName() const override { return _current ? _current->Name() : ""; }
    void CloseAllModals() override;

private:
    engine::Coroutine InitService(core::IServiceResolver& resolver) override;
    void Open(ModalHandlePtr handle);
    void OnCloseComplete(IModalHandle& closed);
    void OnMaskClickEvent();

    std::deque<ModalHandlePtr> _queueModals;
    std::vector<ModalHandlePtr> _sustainedModals;
    ModalHandlePtr _current;
    engine::Ref<IModalsCanvas> _modalsCanvas;
    engine::Ref<engine::GameObject> _modalsParent;
};

/// Opens nothing.
class NullModalityManager : public core::NullService, public IModalityManager {
public:
    ModalHandlePtr Add(ModalHandlePtr handle, bool /*isOverriding*/, bool /*isStacking*/) override { return handle; }
    bool IsModalPresent() const override { return true; }
    std::string ModalName() const override { return "NullModal"; }
    void CloseAllModals() override {}
};

}  // namespace glitzway::presentation
