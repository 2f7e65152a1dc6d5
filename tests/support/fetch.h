#pragma once

#include "app/contexts/wiring_root.h"

namespace glitzway::tests {

/// What a `GameView` of the booted game would be given.
template <class T>
engine::Injected<T> Fetch() {
    engine::Injected<T> dependency;
    engine::Injector inject(app::WiringRoot::Find()->gameContext()->injectionBinder());
    inject(dependency);
    return dependency;
}

/// What a `MainView` would be given.
template <class T>
engine::Injected<T> FetchFromMain() {
    engine::Injected<T> dependency;
    engine::Injector inject(app::WiringRoot::Find()->mainContext()->injectionBinder());
    inject(dependency);
    return dependency;
}

}  // namespace glitzway::tests
