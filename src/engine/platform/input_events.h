#pragma once

union SDL_Event;

namespace glitzway::engine {

class InputQueue;
class Window;

/// Passes a mouse, key or text event on to the queue. SDL reports the first finger
/// on a touch screen as the mouse. Other events are ignored.
void QueueInput(const SDL_Event& event, const Window& window, InputQueue& queue);

}  // namespace glitzway::engine
