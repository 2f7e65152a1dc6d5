#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>

namespace glitzway::engine {

/// A type's name without its namespaces: "CoinMagnet".
const std::string& ShortTypeName(const std::type_info& type);

/// Tells whether one particular `Object` still lives: a slot in a table, and the generation that the slot had then.
/// The table outlives every engine, so a handle left over from an earlier one simply reads as dead.
class Lifetime {
public:
    bool alive() const { return s_generations[_slot] == _generation; }
    /// False for a default handle, which never named an object.
    bool isSet() const { return _slot != 0; }
    /// Unique among all objects that the process ever makes.
    std::uint64_t id() const { return std::uint64_t{_generation} << 32 | _slot; }
    bool operator==(const Lifetime&) const = default;

private:
    friend class Object;

    static Lifetime Begin();
    void End() const;

    static const std::uint32_t* s_generations;
    std::uint32_t _slot = 0;
    std::uint32_t _generation = 0;
};

/// The base of everything that a `Ref` or a delegate can name. A copy is a new object. Main thread only.
class Object {
public:
    Object() : _lifetime(Lifetime::Begin()) {}
    Object(const Object&) : Object() {}
    Object& operator=(const Object&) { return *this; }
    virtual ~Object() { _lifetime.End(); }

    Lifetime lifetime() const { return _lifetime; }
    /// The short name of the most derived class. Not for use in a constructor.
    const std::string& typeName() const { return ShortTypeName(typeid(*this)); }

protected:
    /// Empties every reference to this object ahead of its destructor.
    void Expire() { _lifetime.End(); }

private:
    Lifetime _lifetime;
};

/// The lifetime of an object, which may be known only by one of its interfaces.
template <class T>
Lifetime LifetimeOf(const T& target) {
    if constexpr (std::is_base_of_v<Object, T>) {
        return static_cast<const Object&>(target).lifetime();
    } else {
        static_assert(std::is_polymorphic_v<T>, "derive from engine::Object to be named by a Ref or a delegate");
        return dynamic_cast<const Object&>(target).lifetime();
    }
}

struct EmptyRefError : std::logic_error {
    using std::logic_error::logic_error;
};
[[noreturn]] void ThrowEmptyRef(const std::type_info& pointerType);

/// A weak handle to an `Object`, or to an interface of one. It reads as empty once the target is destroyed, and using
/// an empty one throws. `T` need only be declared, except where a `Ref` is made from a pointer.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T& target) : _target(&target), _lifetime(LifetimeOf(target)) {}
    Ref(T* target) : _target(target), _lifetime(target ? LifetimeOf(*target) : Lifetime()) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : _target(other.get()), _lifetime(other.lifetime()) {}

    /// The target or null. Use it at once, never store it.
    T* get() const { return _lifetime.alive() ? _target : nullptr; }
    explicit operator bool() const { return _lifetime.alive(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!_lifetime.alive()) ThrowEmptyRef(typeid(T*));
        return *_target;
    }

    /// The same object as another class or interface; empty when it is not one.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(get());
    }

    Lifetime lifetime() const { return _lifetime; }
    /// All empty references are equal, so key a map by `lifetime().id()` instead.
    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }

private:
    T* _target = nullptr;
    Lifetime _lifetime;
};

}  // namespace glitzway::engine
