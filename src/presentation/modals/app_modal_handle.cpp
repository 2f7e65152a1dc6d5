/*
 * Carries one modal from opening to disposal, whether its view comes from the pool, a prefab or an
 * object already in the scene. `Open` obtains the view and listens for its close, which
 * `OnCloseComplete` passes on to the handle's own listeners. The view stays held after that until
 * `Destroy` gives it up, and `Open` does nothing while one is held.
 */
#include "presentation/modals/app_modal_handle.h"

#include "core/kernel/game_application.h"
#include "core/pool/object_pool.h"
#include "presentation/assets/i_asset_manager.h"

namespace glitzway::presentation {

namespace {

using engine::GameObject;
using engine::Ref;

constexpr std::string_view kTag = "AppModalHandle";

// Null when there is no application or it has no pool; callers then do without one.
Ref<core::ObjectPool> KernelPool() {
    Ref<core::GameApplication> kernel = core::GameApplication::Existing();
    return kernel ? kernel->GetComponent<core::ObjectPool>() : nullptr;
}

}  // namespace

AppModalHandle::AppModalHandle(std::string prefabPath, IModalMaskType maskType) : _prefabPath(std::move(prefabPath)) {
    MaskType = maskType;
}

bool AppModalHandle::IsCached() const {
    Ref<core::ObjectPool> pool = KernelPool();
    // The prefab goes before the path, and `CreateView` sets it, so a handle made from a path is
    // looked up by prefab once it has loaded.
    return pool && (_prefab ? pool->IsInPool(_prefab) : _prefabPath && pool->IsInPool(*_prefabPath));
}

void AppModalHandle::Open() {
    if (_view) return;
    _view = IsCached() ? GetViewFromCache() : CreateView();
    // Whoever waits for this modal to close is told so even though it never opened; the open and
    // close handler events are not raised.
    if (!_view) return CloseCompleteEvent(*this);

    Prepare(_view->gameObject());
    // Listening starts before the view opens, so that a close during opening is heard.
    _view->CloseCompleteEvent += {this, &AppModalHandle::OnCloseComplete};
    OpenHandlerEvent();
    _view->Open();
}

void AppModalHandle::Close() {
    if (_view) _view->Close();
}

void AppModalHandle::MoveToBackground() {
    if (_view) _view->MoveToBackground();
}

void AppModalHandle::RetunToForeground() {
    if (_view) _view->RetunToForeground();
}

void AppModalHandle::Destroy() {
    // Letting go of the view first makes a repeated call return at once. Taking the listener off
    // then keeps a later close of the view from reaching this handle.
    Ref<AppModalView> view = std::exchange(_view, nullptr);
    if (!view) return;
    view->CloseCompleteEvent -= {this, &AppModalHandle::OnCloseComplete};

    Ref<core::ObjectPool> pool = KernelPool();
    // An object borrowed from the scene goes back under its old parent; a pooled one is released,
    // and what is left is destroyed.
    if (_originParent) {
        view->transform().SetParent(_originParent);
    } else if (pool && pool->IsInstanceAllocated(view->gameObject())) {
        pool->Release(view->gameObject());
    } else {
        engine::Destroy(view->gameObject());
    }
}

Ref<AppModalView> AppModalHandle::CreateView() {
    if (!IsUsingExistingSceneObject()) _prefab = KernelAssetManager()->GetResource<GameObject>(*_prefabPath, true);
    if (!_prefab) {
        engine::Console().LogError(kTag, fmt::format("Open prefab {} not found", Name()));
        return nullptr;
    }
    // Read before `Place` moves the object under another parent, or `Destroy` could not put it
    // back.
    if (IsUsingExistingSceneObject()) _originParent = _prefab->transform().parent();
    Ref<GameObject> object = IsUsingExistingSceneObject() ? _prefab : engine::Instantiate(_prefab);
    return Place(*object, fmt::format("Open {} does not contain AppModalBase component", object->name()));
}

// Call only when `IsCached` holds: it vouches for the pool and for a prefab or a path to ask with.
Ref<AppModalView> AppModalHandle::GetViewFromCache() {
    Ref<GameObject> object = _prefab ? KernelPool()->Allocate(_prefab) : KernelPool()->Allocate(*_prefabPath);
    if (!object) {
        engine::Console().LogError(kTag,
                                   fmt::format("GetViewFromCache {} does not contain AppModalBase component", Name()));
        return nullptr;
    }
    return Place(*object, fmt::format("GetViewFromCache {} dous not contain AppModalBase component", object->name()));
}

Ref<AppModalView> AppModalHandle::Place(GameObject& object, const std::string& errorIfNoView) {
    // Keeps the local pose, so the object is laid out relative to its new parent rather than
    // staying where it was in the world.
    if (Parent) object.transform().SetParent(Parent->transform(), engine::Keep::LocalPose);
    Ref<AppModalView> view = object.GetComponent<AppModalView>();
    if (!view) {
        engine::Console().LogError(kTag, errorIfNoView);
        engine::Destroy(object);
    }
    return view;
}

void AppModalHandle::OnCloseComplete() {
    // A listener may drop the last reference to this handle while its events are still being
    // raised. This needs the handle to be owned by a shared pointer.
    ModalHandlePtr keepAlive = shared_from_this();
    CloseHandlerEvent();
    CloseCompleteEvent(*this);
}

}  // namespace glitzway::presentation
