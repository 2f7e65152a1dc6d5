/*
 * Opens one location and reports the outcome through _popupResult and the close through
 * _popupClosed. Open shows a ready location at once, fails at once if it may not wait, or else
 * listens for the load while a coroutine watches the deadline. Fail is the common end for a
 * location that is not ready, a rejected show and a timeout.
 */
#include "monetization/adverts/popup_handle.h"

#include "core/dispatch/routine_runner.h"
#include "engine/base/text.h"

namespace glitzway::monetization {

using engine::LogInfo;

void PopupHandle::Inject(engine::Injector& inject) {
    inject(_locationManager, _routineRunner, _locationLoadedSignal, _locationClosedSignal);
}

void PopupHandle::Open(const ResultCallback& resultCallback, float timeout) {
    // Registered before any path is chosen, since an immediate failure reports from inside this
    // call.
    _popupResult.AddOnce(resultCallback);
    const bool immediate = timeout <= 0;
    LogInfo("PopupHandle.Open for location: {} Is Immediate Request:{}", _location.Name(), engine::BoolText(immediate));

    if (IsReady()) return Show();
    if (immediate) {
        LogInfo("PopupHandle.Open for location: {} - Location is not ready", _location.Name());
        return Fail();
    }
    // Set before the coroutine starts, whose loop would otherwise end at once without a timeout.
    _waitingForLoad = true;
    _locationLoadedSignal->AddListener({this, &PopupHandle::OnLocationLoaded});
    _locationClosedSignal->AddListener({this, &PopupHandle::OnLocationClosed});
    _routineRunner->StartCoroutine(WaitForLocation(shared_from_this(), timeout));
}

void PopupHandle::Show() {
    _locationManager->Show(_location)
        .Then([self = shared_from_this()](const LocationResult& result) {
            // A show can resolve with success false, and then there is no close to listen for.
            if (result.success) self->_locationClosedSignal->AddListener({self.get(), &PopupHandle::OnLocationClosed});
            self->_popupResult.Dispatch(result);
        })
        .Catch([self = shared_from_this()](const std::string& error) {
            LogInfo("PopupHandle opening failed:{}", error);
            self->Fail();
        });
}

engine::Coroutine PopupHandle::WaitForLocation(std::shared_ptr<PopupHandle> self, float timeout) {
    // Opened at 25 seconds with a timeout of 10, the wait ends at 35. If the flag is cleared
    // earlier, OnLocationLoaded has already taken over and no failure is sent.
    const auto deadline = engine::Time::realtimeSinceStartup() + timeout;
    while (self->_waitingForLoad && engine::Time::realtimeSinceStartup() < deadline) co_yield engine::NextFrame{};
    if (self->_waitingForLoad) self->Fail();
}

void PopupHandle::OnLocationLoaded(const LocationResult& result) {
    // The signal is shared by all locations, so loads of the others are ignored.
    if (result.location != _location) return;
    LogInfo("PopupHandle for location: {} - Location was loaded - Attempting to show it", _location.Name());
    // Only the load listener goes. The close listener added in Open stays, to report this
    // location's own close later.
    _locationLoadedSignal->RemoveListener({this, &PopupHandle::OnLocationLoaded});
    _waitingForLoad = false;
    _locationManager->Show(_location);
    _popupResult.Dispatch(result);
}

void PopupHandle::OnLocationClosed(const LocationResult& result) {
    // Any close ends a wait for the load, which then times out. A location on screen must hear its own close.
    const bool own = result.location == _location;
    if (own || _waitingForLoad) StopListening();
    if (own) _popupClosed.Dispatch(result);
}

void PopupHandle::Fail() {
    StopListening();
    _popupResult.Dispatch({.location = _location});
}

// Also runs when neither listener was added, as in an immediate failure.
void PopupHandle::StopListening() {
    _locationLoadedSignal->RemoveListener({this, &PopupHandle::OnLocationLoaded});
    _locationClosedSignal->RemoveListener({this, &PopupHandle::OnLocationClosed});
}

}  // namespace glitzway::monetization
