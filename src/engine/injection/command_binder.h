#pragma once

#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/injection/command.h"
#include "engine/injection/injection_binder.h"

namespace glitzway::engine {

/// The commands of one signal. They run one after the other without waiting, unless the binding is in sequence.
class CommandBinding {
public:
    template <std::derived_from<Command>... Commands>
    CommandBinding& To() {
        (_commands.push_back([]() -> std::shared_ptr<Command> { return std::make_shared<Commands>(); }), ...);
        return *this;
    }
    /// Each command waits until the one before it has finished.
    CommandBinding& InSequence() {
        _inSequence = true;
        return *this;
    }
    /// Only the first dispatch runs them.
    CommandBinding& Once() {
        _once = true;
        return *this;
    }

private:
    friend class CommandBinder;

    std::vector<std::shared_ptr<Command> (*)()> _commands;
    bool _inSequence = false;
    bool _once = false;
};

/// Runs commands when signals are dispatched. If two contexts bind one signal, the first to do so runs first.
///
///     commands.Bind<StartSignal>().To<LoadCommand, InitCommand>().InSequence().Once();
class CommandBinder : public Object {
public:
    explicit CommandBinder(InjectionBinder& injectionBinder) : _injectionBinder(injectionBinder) {}
    CommandBinder(const CommandBinder&) = delete;

    /// A signal that has no injection binding yet becomes a singleton of this context. Throws `BinderError` when it
    /// already has commands here.
    template <std::derived_from<SignalBase> S>
    CommandBinding& Bind() {
        if (!_injectionBinder.IsBound<S>()) _injectionBinder.Bind<S>().ToSingleton();
        return Bind(typeid(S), _injectionBinder.GetInstance<S>());
    }

    /// Null when there is none.
    template <class S>
    CommandBinding* GetBinding() {
        auto found = _bindings.find(typeid(S));
        return found == _bindings.end() ? nullptr : &found->second.binding;
    }

    template <class S>
    void Unbind() {
        Unbind(typeid(S));
    }

private:
    friend class Command;

    struct Entry {
        CommandBinding binding;
        Ref<SignalBase> signal;
        Delegate<const SignalArguments&> listener;
    };

    CommandBinding& Bind(const std::type_info& key, Ref<SignalBase> signal);
    void Unbind(std::type_index key);
    void OnSignal(std::type_index key, const SignalArguments& arguments);
    void RunNext(const std::shared_ptr<CommandRun>& run);
    void OnFinished(Command& command, const std::shared_ptr<CommandRun>& run, bool failed);

    InjectionBinder& _injectionBinder;
    std::unordered_map<std::type_index, Entry> _bindings;
    std::vector<std::shared_ptr<Command>> _retained;
};

}  // namespace glitzway::engine
