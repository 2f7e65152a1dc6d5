/*
 * Makes the game context on an object that persists, and passes that object's destruction on to
 * the context.
 */
#include "app/contexts/game_root.h"

namespace glitzway::app {

void GameRoot::Init(engine::GameObject& parent) {
    _context = std::make_unique<GameContext>(*this);
    gameObject().SetPersistent(true);
    transform().SetParent(parent.transform());
}

void GameRoot::OnDestroy() {
    if (_context) _context->SendOnDestroySignal();
}

}  // namespace glitzway::app
