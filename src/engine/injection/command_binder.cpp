/*
 * Listens to each bound signal and turns a dispatch into a `CommandRun`, which its commands share.
 * `RunNext` makes, injects and executes one command; its finish comes back through `OnFinished`,
 * which in a sequence calls `RunNext` again. Other bindings are driven by the loop in `OnSignal`.
 */
#include "engine/injection/command_binder.h"

#include "engine/scene/game_object.h"

namespace glitzway::engine {

/// One dispatch's way through a binding.
struct CommandRun {
    // A copy, so the run survives an `Unbind` or a later change to the binding.
    CommandBinding binding;
    SignalArguments arguments;
    std::size_t next = 0;
};

CommandBinding& CommandBinder::Bind(const std::type_info& key, Ref<SignalBase> signal) {
    auto [added, isNew] = _bindings.try_emplace(key);
    if (!isNew) throw BinderError(ShortTypeName(key) + " already has commands");

    Entry& entry = added->second;
    entry.signal = signal;
    entry.listener = signal->_commands.Add(
        {this, [this, type = std::type_index(key)](const SignalArguments& arguments) { OnSignal(type, arguments); }});
    return entry.binding;
}

void CommandBinder::Unbind(std::type_index key) {
    auto removed = _bindings.extract(key);
    if (removed && removed.mapped().signal) removed.mapped().signal->_commands -= removed.mapped().listener;
}

void CommandBinder::OnSignal(std::type_index key, const SignalArguments& arguments) {
    auto entry = _bindings.find(key);
    if (entry == _bindings.end()) return;
    auto run = std::make_shared<CommandRun>(entry->second.binding, arguments);
    // Unbound before anything runs, so a command that dispatches the same signal does not start it
    // all again.
    if (run->binding._once) Unbind(key);

    // A sequence is carried on by each command as it finishes.
    if (run->binding._inSequence) return RunNext(run);
    while (run->next < run->binding._commands.size()) RunNext(run);
}

void CommandBinder::RunNext(const std::shared_ptr<CommandRun>& run) {
    if (run->next == run->binding._commands.size()) return;
    // Moves `next` on before executing, since in a sequence a command that finishes inside
    // `Execute` re-enters here.
    std::shared_ptr<Command> command = run->binding._commands[run->next++]();
    command->_binder = this;
    command->_run = run;
    _injectionBinder.Inject(*command, &run->arguments);
    command->Execute();
    // Does nothing if the command already finished inside `Execute`.
    if (!command->retained()) command->Release();
}

void CommandBinder::OnFinished(Command& command, const std::shared_ptr<CommandRun>& run, bool failed) {
    // Holds the command while `_retained` drops what may be its last owner.
    std::shared_ptr<Command> finished = command.shared_from_this();
    std::erase(_retained, finished);
    KeepUntilEndOfFrame(finished);
    // Outside a sequence a failure stops nothing.
    if (run->binding._inSequence && !failed) RunNext(run);
}

}  // namespace glitzway::engine
