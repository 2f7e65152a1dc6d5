/*
 * Passes the release of the back key first to the interceptor and then to the listeners, stopping
 * at the first that uses it up.
 */
#include "presentation/back_key/back_button_service.h"

#include <algorithm>

#include "engine/base/application.h"
#include "engine/input/input.h"

namespace glitzway::presentation {

void BackButtonService::AddListener(engine::Ref<IBackButtonListener> listener) {
    std::erase(_listeners, nullptr);
    _listeners.push_back(listener);
}

void BackButtonService::RemoveListener(engine::Ref<IBackButtonListener> listener) {
    // Takes out one entry. AddListener accepts duplicates, so a listener added twice must be
    // removed twice.
    if (auto found = std::ranges::find(_listeners, listener); found != _listeners.end()) _listeners.erase(found);
}

void BackButtonService::DefaultBackButtonAction() {
    engine::Application::Quit();
}

void BackButtonService::Update() {
    if (!engine::Input::GetKeyUp(engine::KeyCode::Escape)) return;
    if (_interceptor && _interceptor->OnBackPressed()) return;
    // Walks a reversed copy, as a listener may add or remove others while it is called.
    for (const auto& listener : std::vector(_listeners.rbegin(), _listeners.rend())) {
        if (listener && listener->HandleBackButtonPress()) return;
    }
}

}  // namespace glitzway::presentation
