#pragma once

#include "engine/base/object.h"

namespace glitzway::engine {

class Injector;

/// An object that can be given its dependencies: a service, a model, a command or a component.
class Injectable : public Object {
public:
    /// Names the dependencies, after those of the base class: `inject(_currency, _coinsChanged);`
    virtual void Inject(Injector& /*inject*/) {}
    /// Runs once, when they are filled. In a cycle the other party may not have had its own turn yet.
    virtual void PostConstruct() {}
};

}  // namespace glitzway::engine
