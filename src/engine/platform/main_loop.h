#pragma once

namespace glitzway::engine {

class Engine;
class Window;

/// Runs the engine in its window, in real time, until the game quits, the window is closed, or SIGINT or SIGTERM
/// arrives. However it ends, the game has been told of a pause and of the quit. While the window is minimised
/// the game is paused and takes no steps.
void RunMainLoop(Engine& engine, Window& window);

}  // namespace glitzway::engine
