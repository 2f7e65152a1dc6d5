/*
 * Reports a command's finish to its binder at most once, whichever of `Release` and `Fail` comes
 * first.
 */
#include "engine/injection/command.h"

#include "engine/injection/command_binder.h"

namespace glitzway::engine {

void Command::Retain() {
    // The exchange keeps a second call from listing the command twice.
    if (_run && _binder && !std::exchange(_retained, true)) _binder->_retained.push_back(shared_from_this());
}

void Command::Release() {
    Finish(false);
}

void Command::Fail() {
    Finish(true);
}

InjectionBinder& Command::injectionBinder() const {
    return _binder->_injectionBinder;
}

void Command::Finish(bool failed) {
    _retained = false;
    // Cleared before the binder hears of it, so a second finish finds no run and does nothing.
    std::shared_ptr<CommandRun> run = std::exchange(_run, nullptr);
    if (run && _binder) _binder->OnFinished(*this, run, failed);
}

}  // namespace glitzway::engine
