/*
 * Turns key presses and swipes into commands and starts the matching moves. Both paths check
 * INPUT_DISABLED themselves and meet in ReceiveCommand, which PlayerController overrides to filter
 * commands during the tutorial. ProcessCommandQueue sends a waiting command through ReceiveCommand
 * again, so it passes the same filter but not the input check.
 */
#include <utility>

#include "engine/input/input.h"
#include "runner/events/core_event_manager.h"
#include "runner/player/core_player_controller.h"
#include "runner/player/game_touch_kit.h"

namespace glitzway::runner {
namespace {

using engine::KeyCode;
using enum PlayerCommands;

constexpr std::pair<KeyCode, PlayerCommands> kKeys[] = {
    {KeyCode::A, TURN_LEFT},    {KeyCode::LeftArrow, TURN_LEFT},
    {KeyCode::D, TURN_RIGHT},   {KeyCode::RightArrow, TURN_RIGHT},
    {KeyCode::W, JUMP},         {KeyCode::UpArrow, JUMP},
    {KeyCode::Space, JUMP},     {KeyCode::S, ROLL},
    {KeyCode::DownArrow, ROLL},
};

}  // namespace

void CorePlayerController::ProcessInput() {
    if (playerHasState(PlayerState::INPUT_DISABLED)) return;
    for (auto [key, command] : kKeys) {
        // Keys pressed in the same frame are all served, in table order: A together with S gives
        // TURN_LEFT and then ROLL.
        if (engine::Input::GetKeyDown(key)) ReceiveCommand(command);
    }
}

void CorePlayerController::ProcessInputMobile() {
    GameTouchKit::instance().SwipeGestureEvent += {this, &CorePlayerController::OnSwipe};
}

void CorePlayerController::OnSwipe(Direction direction) {
    if (playerHasState(PlayerState::INPUT_DISABLED)) return;
    switch (direction) {
        case Direction::LEFT: return ReceiveCommand(TURN_LEFT);
        case Direction::RIGHT: return ReceiveCommand(TURN_RIGHT);
        case Direction::UP: return ReceiveCommand(JUMP);
        case Direction::DOWN: return ReceiveCommand(ROLL);
        default: return;
    }
}

void CorePlayerController::ReceiveCommand(PlayerCommands command) {
    switch (command) {
        case RUN: StartCommandRun(); break;
        case TURN_RIGHT:
        case TURN_LEFT: {
            const int direction = command == TURN_RIGHT ? 1 : -1;
            _horizontalCommandQueue.reset();
            // Asked before StartCommandTurn, so that the answer concerns the turn already under
            // way. During a turn to the right (1), a second TURN_RIGHT is queued, while a
            // TURN_LEFT leaves the queue empty.
            if (turnDirection() == direction) _horizontalCommandQueue = command;
            StartCommandTurn(direction);
            break;
        }
        case JUMP:
            _verticalCommandQueue.reset();
            StartCommandJump("jump");
            break;
        case ROLL:
            _verticalCommandQueue.reset();
            // A roll also drops a waiting turn, which a jump leaves in place.
            _horizontalCommandQueue.reset();
            StartCommandRoll();
            break;
        case KILL: ForcedDie(); break;
        default: break;
    }
    CoreEventManager::Events->commandIssued(command);
}

void CorePlayerController::ProcessCommandQueue(std::optional<PlayerCommands>& queue) {
    // The queue is emptied before the command runs, because ReceiveCommand may fill it again;
    // clearing it afterwards would lose the new entry.
    if (auto command = std::exchange(queue, std::nullopt)) ReceiveCommand(*command);
}

}  // namespace glitzway::runner
