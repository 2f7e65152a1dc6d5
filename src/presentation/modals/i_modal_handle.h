#pragma once

#include <memory>
#include <string>

#include "engine/events/event.h"
#include "engine/scene/game_object.h"

namespace glitzway::presentation {

enum class IModalMaskType { Masked, CloseOnOutSideTap, NonMasked };

/// What the modality manager knows of one modal. Make it with `std::make_shared`; the manager keeps it for as long as
/// it is open or waiting, so a caller may let go of it.
class IModalHandle : public engine::Object, public std::enable_shared_from_this<IModalHandle> {
public:
    /// Just before its view opens.
    engine::Event<> OpenHandlerEvent;
    /// When its view has closed.
    engine::Event<> CloseHandlerEvent;
    /// Straight after that, and also when it could not be shown at all.
    engine::Event<IModalHandle&> CloseCompleteEvent;

    IModalMaskType MaskType = IModalMaskType::Masked;
    /// Where its view goes. The manager sets it.
    engine::Ref<engine::GameObject> Parent;

    virtual std::string Name() const = 0;
    virtual void Open() = 0;
    virtual void Close() = 0;
    virtual void MoveToBackground() = 0;
    virtual void RetunToForeground() = 0;
    /// Lets go of the view. The handle can then be opened again.
    virtual void Destroy() = 0;
};

using ModalHandlePtr = std::shared_ptr<IModalHandle>;

}  // namespace glitzway::presentation
