#pragma once

#include "engine/base/application.h"

namespace glitzway::engine {

class TypeRegistry;

/// One run of the engine. All state, the game's statics included, begins and ends with it, and only one may exist at a
/// time. Its host registers the game's types, asks for the first scene, and then steps it sixty times a second.
class Engine {
public:
    explicit Engine(EngineSettings settings);
    /// Destroys the scene, then the persistent objects, then the statics.
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// One frame of the game. It draws nothing: the host draws between steps, as often as it can.
    void Step();

    /// Each does nothing unless it changes something.
    void SetFocused(bool focused);
    void SetPaused(bool paused);
    bool isPaused() const { return _paused; }
    /// Raises pause and then quit, once, so that everything is saved.
    void Quit();

private:
    bool _focused = true;
    bool _paused = false;
    bool _quit = false;
};

void RegisterEngineTypes(TypeRegistry& types);

}  // namespace glitzway::engine
