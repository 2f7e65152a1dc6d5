/*
 * Keeps the handlers in a vector used as a stack, newest last, and gives a press to that last one.
 * Removals pass through a second list, so that one requested while a handler runs waits until it
 * has returned.
 */
#include "presentation/back_key/back_button_manager.h"

#include <algorithm>

namespace glitzway::presentation {

void BackButtonManager::AddBackButtonHandler(const BackButtonHandlerDelegate& handler) {
    if (std::ranges::count(_backButtonHandlers, handler) == 0) _backButtonHandlers.push_back(handler);
}

void BackButtonManager::RemoveBackButtonHandler(const BackButtonHandlerDelegate& handler) {
    _backButtonHandlersRemoved.push_back(handler);
    if (!_handling) ClearHandlersPendingRemoval();
}

void BackButtonManager::clearAll() {
    _backButtonHandlers.clear();
    _backButtonHandlersRemoved.clear();
}

// Leaves out handlers of destroyed objects, which stay in the vector until the next press clears
// them.
int BackButtonManager::numberOfHandlers() const {
    return static_cast<int>(std::ranges::count_if(_backButtonHandlers, &BackButtonHandlerDelegate::isAlive));
}

bool BackButtonManager::HandleBackButtonPress() {
    // Done first, so that a press is not spent on a destroyed screen.
    std::erase_if(_backButtonHandlers, std::not_fn(&BackButtonHandlerDelegate::isAlive));
    if (_backButtonHandlers.empty()) return false;

    // A copy, since the handler may push another: it is the one that was called that goes, not the top.
    BackButtonHandlerDelegate top = _backButtonHandlers.back();
    _handling = true;
    engine::Guarded("a back handler", [&] {
        if (top()) std::erase(_backButtonHandlers, top);
    });
    ClearHandlersPendingRemoval();
    return true;
}

void BackButtonManager::ClearHandlersPendingRemoval() {
    // Lowered first, so later removals apply at once again. Removing a handler that is not on the
    // stack does nothing.
    _handling = false;
    for (const auto& handler : std::exchange(_backButtonHandlersRemoved, {})) std::erase(_backButtonHandlers, handler);
}

}  // namespace glitzway::presentation
