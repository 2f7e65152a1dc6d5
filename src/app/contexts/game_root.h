#pragma once

#include <memory>

#include "app/contexts/contexts.h"
#include "engine/scene/behaviour.h"

namespace glitzway::app {

/// Holds the game context, on an object that survives scene loads.
class GameRoot : public engine::Behaviour, public engine::ContextView {
public:
    void Init(engine::GameObject& parent);
    void OnDestroy() override;

    engine::Ref<engine::Context> context() const override { return _context.get(); }

private:
    std::unique_ptr<GameContext> _context;
};

}  // namespace glitzway::app
