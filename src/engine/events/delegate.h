#pragma once

#include <array>
#include <cstddef>
#include <cstring>
#include <memory>
#include <type_traits>

#include "engine/base/object.h"

namespace glitzway::engine {

template <class... Args>
class Event;

/// The part of a delegate that does not depend on its arguments: what it names, and whether that still lives.
class DelegateBase {
public:
    /// False when empty, or when its object has died.
    explicit operator bool() const { return _thunk && (!_owner.isSet() || _owner.alive()); }

    /// The closure that it calls, if any, and how many delegates share it.
    const void* closure() const { return _closure.get(); }
    long closureCopies() const { return _closure.use_count(); }

    bool operator==(const DelegateBase& other) const {
        return _owner == other._owner && _target == other._target && _function == other._function;
    }

protected:
    template <class...>
    friend class Delegate;

    template <class Function>
    void StoreFunction(Function function) {
        static_assert(sizeof function <= sizeof _function);
        std::memcpy(_function.data(), &function, sizeof function);
    }

    template <class Function>
    Function LoadFunction() const {
        Function function;
        std::memcpy(&function, _function.data(), sizeof function);
        return function;
    }

    Lifetime _owner;
    void* _target = nullptr;
    std::array<std::byte, 2 * sizeof(void*)> _function{};
    void (*_thunk)() = nullptr;
    std::shared_ptr<void> _closure;
};

/// Something to call later. Calling an empty delegate, or one whose object has died, does nothing.
///
///     {this, &Hud::OnCoin}       equal to any other delegate of that object and method
///     &OnCoin                    equal to any other delegate of that function
///     {this, [this] { ... }}     a closure that is skipped once `this` has died
///     [reward] { ... }           a closure that always runs, so it must hold what it needs by value
///
/// A closure is equal only to its copies.
template <class... Args>
class Delegate : public DelegateBase {
    template <class Function>
    static constexpr bool kIsClosure = std::is_class_v<Function> && !std::is_base_of_v<DelegateBase, Function> &&
                                       std::is_invocable_v<Function&, const Args&...>;

public:
    Delegate() = default;
    Delegate(std::nullptr_t) {}

    template <class T, class Class, class Method>
    requires std::is_invocable_v<Method Class::*, T*, const Args&...> Delegate(T* object, Method Class::*method) {
        _owner = LifetimeOf(*object);
        _target = const_cast<Class*>(static_cast<const Class*>(object));
        StoreFunction(method);
        SetThunk([](const DelegateBase& self, const Args&... args) {
            (static_cast<Class*>(self._target)->*self.LoadFunction<Method Class::*>())(args...);
        });
    }

    template <class Result, class... Parameters>
    Delegate(Result (*function)(Parameters...)) {
        StoreFunction(function);
        SetThunk(
            [](const DelegateBase& self, const Args&... args) { self.LoadFunction<decltype(function)>()(args...); });
    }

    template <class Closure>
    requires kIsClosure<Closure> Delegate(Closure closure) {
        if constexpr (requires { closure.target_type(); }) {
            if (!closure) return;  // An empty std::function.
        }
        _closure = std::make_shared<Closure>(std::move(closure));
        _target = _closure.get();
        SetThunk([](const DelegateBase& self, const Args&... args) {
            std::shared_ptr<void> keepAlive = self._closure;  // The closure may overwrite the delegate that holds it.
            (*static_cast<Closure*>(keepAlive.get()))(args...);
        });
    }

    template <class T, class Closure>
    requires kIsClosure<Closure> Delegate(T* owner, Closure closure) : Delegate(std::move(closure)) {
        _owner = LifetimeOf(*owner);
    }

    void operator()(const Args&... args) const { Call(*this, args...); }

private:
    friend class Event<Args...>;
    using Thunk = void (*)(const DelegateBase&, const Args&...);

    void SetThunk(Thunk thunk) { _thunk = reinterpret_cast<void (*)()>(thunk); }

    static void Call(const DelegateBase& delegate, const Args&... args) {
        if (delegate) reinterpret_cast<Thunk>(delegate._thunk)(delegate, args...);
    }
};

}  // namespace glitzway::engine
