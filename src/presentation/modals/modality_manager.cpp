/*
 * Keeps one modal current, with covered ones in a stack and waiting ones in a queue. `Add` decides
 * where a handle goes, `Open` makes it current and listens for its end, and `OnCloseComplete`
 * picks the successor. `InitService` has to find the canvas first, since it gives the views their
 * parent and the mask its click handler.
 */
#include "presentation/modals/modality_manager.h"

#include "engine/ui/canvas.h"
#include "util/logging/core_logger.h"

namespace glitzway::presentation {

engine::Coroutine ModalityManager::InitService(core::IServiceResolver& /*resolver*/) {
    engine::Ref<engine::Canvas> canvas = transform().root().gameObject().GetComponentInChildren<engine::Canvas>();
    if (!canvas) {
        util::CoreLogger::LogError("ModalsService", "cannot find parent canvas in scene");
        co_return;
    }
    _modalsParent = canvas->gameObject();
    _modalsCanvas = canvas->GetComponent<IModalsCanvas>();
    if (_modalsCanvas) _modalsCanvas->MaskClickEvent += {this, &ModalityManager::OnMaskClickEvent};
}

ModalHandlePtr ModalityManager::Add(ModalHandlePtr handle, bool isOverriding, bool isStacking) {
    if (!_current) {
        if (_modalsCanvas && handle->MaskType != IModalMaskType::NonMasked) _modalsCanvas->ShowMask();
    } else if (!isOverriding && !isStacking) {
        _queueModals.push_back(handle);
        return handle;
    } else {
        // A copy, because `MoveToBackground` can finish a close and so replace `_current` through
        // `OnCloseComplete`; the comparison below detects that.
        ModalHandlePtr covered = _current;
        if (!isOverriding || !isStacking) covered->MoveToBackground();
        // One that was closing has just finished doing so, and things stand differently now.
        if (covered != _current) return Add(handle, isOverriding, isStacking);
        _sustainedModals.push_back(covered);
    }
    Open(handle);
    return handle;
}

void ModalityManager::CloseAllModals() {
    if (!_current) return;
    // Both lists are emptied before the close, or `OnCloseComplete` would bring back a covered
    // modal or open a waiting one.
    _sustainedModals.clear();
    _queueModals.clear();
    ModalHandlePtr(_current)->Close();
}

void ModalityManager::Open(ModalHandlePtr handle) {
    // The handle is made current and subscribed to before it opens, because one that cannot be
    // shown reports its completed close from within `Open`, and `OnCloseComplete` must then find
    // it here.
    _current = handle;
    handle->Parent = _modalsParent;
    handle->CloseCompleteEvent += {this, &ModalityManager::OnCloseComplete};
    handle->Open();
}

void ModalityManager::OnCloseComplete(IModalHandle& closed) {
    ModalHandlePtr handle = closed.shared_from_this();
    // The handle is still raising its event at this point. Dropping the last reference from the
    // lists or `_current` would destroy it in the middle of its own call.
    engine::KeepUntilEndOfFrame(handle);
    closed.CloseCompleteEvent -= {this, &ModalityManager::OnCloseComplete};
    closed.Destroy();
    std::erase(_sustainedModals, handle);
    std::erase(_queueModals, handle);
    // A covered or waiting modal that closes is merely taken off its list; the one showing stays.
    if (_current && _current != handle) return;

    _current = nullptr;
    // With A covered by B and C waiting, closing B brings back A, closing A opens C, and only
    // closing C hides the mask.
    if (!_sustainedModals.empty()) {
        _current = _sustainedModals.back();
        _sustainedModals.pop_back();
        _current->RetunToForeground();
    } else if (!_queueModals.empty()) {
        ModalHandlePtr next = _queueModals.front();
        _queueModals.pop_front();
        Open(next);
    } else if (_modalsCanvas) {
        _modalsCanvas->HideMask();
    }
}

void ModalityManager::OnMaskClickEvent() {
    if (_current && _current->MaskType == IModalMaskType::CloseOnOutSideTap) _current->Close();
}

}  // namespace glitzway::presentation
