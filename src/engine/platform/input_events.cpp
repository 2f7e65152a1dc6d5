#include "engine/platform/input_events.h"

#include <SDL.h>

#include "engine/input/input.h"
#include "engine/input/input_queue.h"
#include "engine/platform/window.h"

namespace glitzway::engine {
namespace {

KeyCode KeyOf(const SDL_Keysym& key) {
    // WASD is a shape on the keyboard, whatever letters the layout puts there.
    switch (key.scancode) {
        case SDL_SCANCODE_W: return KeyCode::W;
        case SDL_SCANCODE_A: return KeyCode::A;
        case SDL_SCANCODE_S: return KeyCode::S;
        case SDL_SCANCODE_D: return KeyCode::D;
        case SDL_SCANCODE_KP_ENTER: return KeyCode::Return;
        case SDL_SCANCODE_AC_BACK: return KeyCode::Escape;
        default: return KeyNamed(SDL_GetKeyName(key.sym)).value_or(KeyCode::None);
    }
}

void QueueKey(const SDL_KeyboardEvent& event, InputQueue& queue) {
    const KeyCode key = KeyOf(event.keysym);
    if (key == KeyCode::None) return;
    if (event.state == SDL_RELEASED) return queue.ReleaseKey(key);
    if (!event.repeat) queue.PressKey(key);
    if (key == KeyCode::Backspace) queue.Type({&Input::kBackspace, 1});
    if (key == KeyCode::Return) queue.Type({&Input::kReturn, 1});
}

}  // namespace

void QueueInput(const SDL_Event& event, const Window& window, InputQueue& queue) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT) queue.Press(window.ToScreen({event.button.x, event.button.y}));
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT)
                queue.Release(window.ToScreen({event.button.x, event.button.y}));
            break;
        case SDL_MOUSEMOTION: queue.Move(window.ToScreen({event.motion.x, event.motion.y})); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: QueueKey(event.key, queue); break;
        case SDL_TEXTINPUT: queue.Type(event.text.text); break;
    }
}

}  // namespace glitzway::engine
