/*
 * Takes a component through its waking and enabling, and calls back only when its state changes.
 */
#include "engine/scene/component.h"

#include "engine/base/log.h"
#include "engine/scene/world.h"

namespace glitzway::engine {

void Component::SetEnabled(bool enabled) {
    if (std::exchange(_enabled, enabled) != enabled) SyncEnabled();
}

std::span<const std::unique_ptr<Component>> Component::siblings() const {
    return _object->components();
}

void Component::Wake() {
    if (_awake || _destroyed || !_object->activeInHierarchy()) return;
    // Set before the call, so that an `Awake` which leads back here does not run twice.
    _awake = true;
    Guard([this] { Awake(); });
}

void Component::SyncEnabled() {
    bool live = _awake && _enabled && !_destroyed && _object->activeInHierarchy();
    // Stored before the callback, so a nested change compares with the new state.
    if (std::exchange(_live, live) == live) return;
    if (live && !_started) World::Get().QueueStart(*this);
    Guard([&] { live ? OnEnable() : OnDisable(); });
}

void Component::ReportUncaught() const {
    Console().ReportUncaught(fmt::format("{} ({})", _object->path(), typeName()));
}

}  // namespace glitzway::engine
