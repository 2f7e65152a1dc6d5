#pragma once

#include <array>

#include "engine/scene/messages.h"
#include "engine/ui/pointer/pointer_handler.h"

namespace glitzway::engine {

/// Passes the pointer on to listeners from content or code. It takes presses, and drags, only while something listens
/// for them, so a trigger for clicks does not keep a list around it from scrolling.
class EventTrigger : public PointerHandler {
public:
    using Entry = SceneEvent<PointerEventData>;

    void Describe(Fields& fields) override;

    ///     trigger.On(EventTriggerType::PointerClick) += {this, &Dialog::OnMaskClick};
    Entry& On(EventTriggerType type) { return _entries[std::size_t(type)]; }

    bool TakesPresses() const override;
    bool TakesDrags() const override;
    void OnPointer(EventTriggerType type, const PointerEventData& pointer) override { On(type)(pointer); }

private:
    bool Hears(EventTriggerType type) const { return !_entries[std::size_t(type)].empty(); }

    std::array<Entry, std::size_t(EventTriggerType::EndDrag) + 1> _entries;
};

}  // namespace glitzway::engine
