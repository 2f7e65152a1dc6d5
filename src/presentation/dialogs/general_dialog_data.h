#pragma once

#include <string>
#include <vector>

#include "engine/events/signal.h"

namespace glitzway::presentation {

/// A button of the general dialog. Every button closes the dialog, after its action if it has one.
struct DialogButtonData {
    std::string caption = "Caption";
    engine::Delegate<> dispatchAction;

    void Dispatch() const { dispatchAction(); }
};

/// A button that only closes the dialog.
inline DialogButtonData BasicDialogButtonData(std::string caption) {
    return {std::move(caption), nullptr};
}

/// A button that dispatches a signal.
template <class... Args>
DialogButtonData SignalDialogButtonData(std::string caption, engine::Signal<Args...>& signal,
                                        std::type_identity_t<Args>... args) {
    return {std::move(caption), {&signal, [&signal, args...] { signal.Dispatch(args...); }}};
}

/// What is empty here is left out of the dialog.
struct GeneralDialogData {
    std::string title = "Title";
    std::string message = "Message";
    /// A template to show as its picture.
    std::string imagePrefabPath;
    bool hasCloseButton = true;
    std::vector<DialogButtonData> buttons;
};

}  // namespace glitzway::presentation
