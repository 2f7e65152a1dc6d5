#pragma once

#include <memory>
#include <string_view>
#include <tuple>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/injection/injector.h"
#include "engine/types/type_registry.h"

namespace glitzway::engine {

/// What one or more keys stand for. A singleton belongs to its binding: keys that share a binding share the instance,
/// and two bindings of one class make two.
struct Binding {
    std::vector<const std::type_info*> keys;
    /// Null for a binding to a value.
    ObjectFactory create = nullptr;
    bool singleton = false;
    /// Kept in the binder that all contexts share.
    bool crossContext = false;
    /// Gives way to any other binding of its keys, where that would otherwise be a conflict.
    bool weak = false;
    /// The value, or the singleton once it is made.
    Ref<Object> instance;
};

template <class... Keys>
class BindingBuilder;

/// Maps keys, which are classes or interfaces, to what answers them. Its own bindings hide the shared ones.
///
///     binder.Bind<CoinsChangedSignal>().CrossContext().ToSingleton();
///     binder.Bind<IStoreManager, StoreManager>().CrossContext().ToSingleton<StoreManager>();
///     binder.Bind<ConnectionHandler>().To<ConnectionHandler>();     // a new one for each injection
///     binder.Bind<IGameDB>().ToValue(database);
///
/// It owns the singletons of its bindings and destroys them, newest first, when it goes.
class InjectionBinder : public Object {
public:
    /// Without a shared binder, this is one.
    explicit InjectionBinder(std::shared_ptr<InjectionBinder> shared = nullptr);
    InjectionBinder(const InjectionBinder&) = delete;
    ~InjectionBinder() override;

    template <class... Keys>
    BindingBuilder<Keys...> Bind() {
        return BindingBuilder<Keys...>(*this);
    }
    /// Throws `BinderError` when one of the keys is already bound in the same place.
    void Add(Binding binding);

    /// Adds bindings given as a JSON list of {"Bind", "To", "Options"}, whose names are those of the type registry
    /// (any namespace before a dot is ignored) and whose options are "ToSingleton", "CrossContext" and "Weak". Throws
    /// `BinderError` for an unknown name or a conflict, and `InjectionError` when "To" is not a "Bind".
    void ConsumeBindings(std::string_view json);

    /// Removes this binder's own binding of the key. A singleton that was already made lives on for those who hold it.
    template <class Key>
    void Unbind() {
        _bindings.erase(typeid(Key));
    }

    template <class Key>
    bool IsBound() const {
        return IsBound(typeid(Key));
    }
    bool IsBound(const std::type_info& key) const;
    /// The keys of this binder's own bindings.
    std::vector<const std::type_info*> keys() const;

    /// Something made for this call through a shared binding sees only shared bindings. Throws `InjectionError`.
    template <class Key>
    Injected<Key> GetInstance() {
        return Injected<Key>(GetInstance(typeid(Key)));
    }
    Instance GetInstance(const std::type_info& key);

    /// Fills an object that was made by hand, and calls its `PostConstruct`.
    void Inject(Injectable& object, const SignalArguments* arguments = nullptr);
    /// The first half of that alone.
    void Fill(Injectable& object, const SignalArguments* arguments = nullptr);

    InjectionBinder& crossContextBinder() { return _shared ? *_shared : *this; }

private:
    friend class Injector;

    /// `requester` injects whatever has to be made.
    Instance Resolve(const std::type_info& key, InjectionBinder& requester);

    struct Entry {
        const std::type_info* key;
        std::shared_ptr<Binding> binding;
    };

    std::shared_ptr<InjectionBinder> _shared;
    std::unordered_map<std::type_index, Entry> _bindings;
    std::vector<std::shared_ptr<Object>> _singletons;
};

/// Options first, then one of the `To` calls, which makes the binding.
template <class... Keys>
class [[nodiscard]] BindingBuilder {
    using FirstKey = std::tuple_element_t<0, std::tuple<Keys...>>;

public:
    explicit BindingBuilder(InjectionBinder& binder) : _binder(binder) {}

    BindingBuilder CrossContext() && {
        _crossContext = true;
        return *this;
    }
    BindingBuilder Weak() && {
        _weak = true;
        return *this;
    }

    template <class T = FirstKey>
    void To() && {
        Add<T>(&MakeObject<T>, false, nullptr);
    }
    template <class T = FirstKey>
    void ToSingleton() && {
        Add<T>(&MakeObject<T>, true, nullptr);
    }
    /// The value stays its owner's, and is not injected.
    template <class T>
    void ToValue(T& value) && {
        Add<T>(nullptr, false, dynamic_cast<Object&>(value));
    }

private:
    template <class T>
    void Add(ObjectFactory create, bool singleton, Ref<Object> value) {
        static_assert((std::is_base_of_v<Keys, T> && ...), "the target must be each of its keys");
        _binder.Add({{&typeid(Keys)...}, create, singleton, _crossContext, _weak, value});
    }

    InjectionBinder& _binder;
    bool _crossContext = false;
    bool _weak = false;
};

}  // namespace glitzway::engine
