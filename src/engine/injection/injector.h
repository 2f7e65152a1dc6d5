#pragma once

#include <memory>
#include <stdexcept>
#include <typeinfo>

#include "engine/events/signal.h"
#include "engine/injection/injectable.h"

namespace glitzway::engine {

class InjectionBinder;

/// Something was asked for that nothing provides.
struct InjectionError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A binding was refused. The binder is as it was before.
struct BinderError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// What a binding answers.
struct Instance {
    Ref<Object> object;
    /// Set when it was made for this one request.
    std::shared_ptr<Object> owner;
};

/// A dependency. It reads as a `Ref`, since singletons belong to their context; an instance that was made for this one
/// injection is kept alive by it and its copies.
template <class T>
class Injected : public Ref<T> {
public:
    Injected() = default;
    /// For a dependency handed over without a binder, as a test may do.
    Injected(T& target) : Ref<T>(target) {}
    explicit Injected(Instance instance)
        : Ref<T>(instance.object.template As<T>()), _owner(std::move(instance.owner)) {}

private:
    std::shared_ptr<Object> _owner;
};

/// Fills the dependencies that an `Inject` function names, making them on demand. An unbound one throws.
class Injector {
public:
    explicit Injector(InjectionBinder& binder, const SignalArguments* arguments = nullptr)
        : _binder(binder), _arguments(arguments) {}

    template <class... T>
    void operator()(Injected<T>&... dependencies) {
        ((dependencies = Injected<T>(Resolve(typeid(T)))), ...);
    }

    /// Leaves it empty when nothing is bound, for a lower layer's seam that a higher one may not fill.
    template <class T>
    void Optional(Injected<T>& dependency) {
        if (IsBound(typeid(T))) (*this)(dependency);
    }

    /// In a command: takes the argument of that type from the signal that runs it. Two of one type come in order.
    template <class T>
    void Argument(T& value) {
        value = std::any_cast<T>(TakeArgument(typeid(T)));
    }

    /// For an object that has to fetch something later, or only now and then.
    InjectionBinder& binder() const { return _binder; }

private:
    Instance Resolve(const std::type_info& key);
    bool IsBound(const std::type_info& key) const;
    const std::any& TakeArgument(const std::type_info& type);

    InjectionBinder& _binder;
    const SignalArguments* _arguments;
    unsigned _takenArguments = 0;
};

}  // namespace glitzway::engine
