#pragma once

#include "engine/scene/messages.h"
#include "engine/ui/widgets/selectable.h"

namespace glitzway::engine {

/// Raises `onClick` when a graphic on it or below it is tapped: first the calls that content wired, then the listeners
/// added by code, in order.
class Button : public Selectable {
public:
    void Describe(Fields& fields) override;

    SceneEvent<> onClick;

private:
    void OnTapped() override { onClick(); }
};

}  // namespace glitzway::engine
