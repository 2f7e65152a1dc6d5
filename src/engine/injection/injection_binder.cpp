/*
 * Stores bindings by key and makes objects from them on demand. `Add` passes a cross-context
 * binding to the shared binder, and `Resolve` looks here first, then there. A new object is
 * injected by the requesting binder, whose `Injector` calls `Resolve` again for each dependency,
 * so one request can build a whole graph. Singletons stay in `_singletons` until the binder goes;
 * other new objects are handed out together with their ownership.
 */
#include "engine/injection/injection_binder.h"

#include <algorithm>

#include "engine/types/json.h"

namespace glitzway::engine {
namespace {

struct RuntimeBinding {
    std::string bind;
    std::string to;
    std::vector<std::string> options;

    void Describe(Fields& fields) {
        fields("Bind", bind);
        fields("To", to);
        fields("Options", options);
    }

    bool Has(std::string_view option) const { return std::ranges::find(options, option) != options.end(); }
};

std::string_view WithoutNamespace(std::string_view name) {
    // "Game.Shop" gives "Shop". Without a dot, `rfind` returns npos and adding 1 wraps to 0, which
    // keeps the whole name.
    return name.substr(name.rfind('.') + 1);
}

Binding ToBinding(const RuntimeBinding& record) {
    // An empty "To" binds the class to itself.
    const std::string& className = record.to.empty() ? record.bind : record.to;
    const TypeRegistry::Bindable* target = Types().FindBindable(WithoutNamespace(className));
    if (!target) throw BinderError(fmt::format("no class is registered as '{}'", className));

    auto key = std::ranges::find(target->keys, WithoutNamespace(record.bind),
                                 [](const std::type_info* type) -> std::string_view { return ShortTypeName(*type); });
    if (key == target->keys.end()) throw InjectionError(fmt::format("'{}' is not a '{}'", className, record.bind));
    return {{*key}, target->create, record.Has("ToSingleton"), record.Has("CrossContext"), record.Has("Weak")};
}

}  // namespace

InjectionBinder::InjectionBinder(std::shared_ptr<InjectionBinder> shared) : _shared(std::move(shared)) {
    Bind<InjectionBinder>().ToValue(*this);
}

InjectionBinder::~InjectionBinder() {
    while (!_singletons.empty()) {
        // Taken off the list first and destroyed at the end of each turn, because a vector does
        // not promise to destroy newest first.
        std::shared_ptr<Object> newest = std::move(_singletons.back());
        _singletons.pop_back();
    }
}

void InjectionBinder::Add(Binding binding) {
    if (binding.crossContext && _shared) return _shared->Add(std::move(binding));

    for (const std::type_info* key : binding.keys) {
        auto existing = _bindings.find(*key);
        // A weak binding in the way is replaced below.
        if (existing == _bindings.end() || existing->second.binding->weak) continue;
        // Gives up on all the keys, even if only one is taken.
        if (binding.weak) return;
        throw BinderError(ShortTypeName(*key) + " is already bound");
    }
    // Reached only when every key has passed, so a conflict leaves the map unchanged.
    auto added = std::make_shared<Binding>(std::move(binding));
    for (const std::type_info* key : added->keys) _bindings[*key] = {key, added};
}

void InjectionBinder::ConsumeBindings(std::string_view json) {
    try {
        for (const RuntimeBinding& record : FromJsonText<std::vector<RuntimeBinding>>(json)) Add(ToBinding(record));
    } catch (const JsonError& error) {
        throw BinderError(error.what());
    }
}

bool InjectionBinder::IsBound(const std::type_info& key) const {
    return _bindings.contains(key) || (_shared && _shared->IsBound(key));
}

std::vector<const std::type_info*> InjectionBinder::keys() const {
    std::vector<const std::type_info*> keys;
    for (const auto& [type, entry] : _bindings) keys.push_back(entry.key);
    return keys;
}

Instance InjectionBinder::GetInstance(const std::type_info& key) {
    // What an own binding makes is injected from here; what a shared one makes, from the shared
    // binder.
    return Resolve(key, _bindings.contains(key) ? *this : crossContextBinder());
}

void InjectionBinder::Inject(Injectable& object, const SignalArguments* arguments) {
    Fill(object, arguments);
    object.PostConstruct();
}

void InjectionBinder::Fill(Injectable& object, const SignalArguments* arguments) {
    try {
        Injector injector(*this, arguments);
        object.Inject(injector);
    } catch (const InjectionError& error) {
        // Each level adds its own name, so a nested failure reads from the missing dependency
        // outwards.
        throw InjectionError(fmt::format("{}, for {}", error.what(), object.typeName()));
    }
}

Instance InjectionBinder::Resolve(const std::type_info& key, InjectionBinder& requester) {
    auto entry = _bindings.find(key);
    if (entry == _bindings.end()) {
        // The requester stays the same, so what a shared binding makes for an injection can draw
        // on the asking context's own bindings.
        if (_shared) return _shared->Resolve(key, requester);
        throw InjectionError("nothing is bound to " + ShortTypeName(key));
    }
    // Held by value, because injecting may change `_bindings` and invalidate the entry.
    std::shared_ptr<Binding> binding = entry->second.binding;
    if (binding->instance || !binding->create) return {binding->instance, nullptr};

    std::shared_ptr<Object> object = binding->create();
    if (binding->singleton) {
        // Recorded before it is injected, so that a dependency may depend on it in turn.
        binding->instance = *object;
        _singletons.push_back(object);
    }
    try {
        if (auto* injectable = dynamic_cast<Injectable*>(object.get())) requester.Inject(*injectable);
    } catch (...) {
        // Forgets the half-filled singleton, so that the next request makes a new one.
        binding->instance = nullptr;
        throw;
    }
    return {*object, binding->singleton ? nullptr : object};
}

}  // namespace glitzway::engine
