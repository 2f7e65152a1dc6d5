#pragma once

#include <any>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/types/codecs.h"

namespace glitzway::engine {

/// A method that content and messages may call by name. It takes one argument or none.
struct NamedHandler {
    /// The argument is of the parameter's type, or a `std::string` to be read as one, or empty for a default value.
    std::function<void(const std::any& argument)> call;
    /// Throws `JsonError` when `call` could not take this argument.
    void (*check)(const std::any& argument) = nullptr;

    explicit operator bool() const { return call != nullptr; }
};

/// What a `Describe` function lists its fields and handlers to. JSON mapping, scene loading, cloning and the content
/// builder's checks are all done from that one list, which must be the same at every call.
///
///     void Describe(engine::Fields& fields) override {
///         fields("speed", _speed);
///         fields.Handler("OnTap", this, &Door::OnTap);
///     }
class Fields {
public:
    template <class T>
    void operator()(std::string_view name, T& value) {
        Visit(name, Field::Of(value));
    }

    /// A member that is written to JSON but never read back.
    template <class T>
    void Computed(std::string_view name, T value) {
        VisitComputed(name, Field::Of(value));
    }

    template <class T, class Class, class Result>
    void Handler(std::string_view name, T* self, Result (Class::*method)()) {
        if (name == _wantedHandler) _handler = {[=](const std::any&) { (self->*method)(); }, [](const std::any&) {}};
    }

    template <class T, class Class, class Result, class Parameter>
    void Handler(std::string_view name, T* self, Result (Class::*method)(Parameter)) {
        using Value = std::remove_cvref_t<Parameter>;
        if (name != _wantedHandler) return;
        _handler = {[=](const std::any& argument) { (self->*method)(ArgumentAs<Value>(argument)); },
                    [](const std::any& argument) { ArgumentAs<Value>(argument); }};
    }

protected:
    virtual ~Fields() = default;
    virtual void Visit(std::string_view name, Field field) = 0;
    virtual void VisitComputed(std::string_view /*name*/, Field /*field*/) {}

    std::string_view _wantedHandler;
    NamedHandler _handler;

private:
    template <class T>
    static T ArgumentAs(const std::any& argument) {
        if (const T* exact = std::any_cast<T>(&argument)) return *exact;
        T value{};
        if (!argument.has_value()) return value;
        if constexpr (HasCodec<T>) {
            if (const auto* text = std::any_cast<std::string>(&argument)) {
                Field::Of(value).ReadLiteral(*text);
                return value;
            }
        }
        throw JsonError("the handler takes " + ShortTypeName(typeid(T)));
    }
};

template <class T>
concept Described = requires(T& value, Fields& fields) {
    value.Describe(fields);
};

/// Any object with a `Describe` function, and what can be done through it. It does not own the object.
class Description {
public:
    /// Picks members of a JSON object that the caller deals with itself.
    using Reserved = bool (*)(std::string_view key);

    template <Described T>
    Description(T& object)
        : _object(&object),
          _type(&typeid(object)),
          _describe([](void* self, Fields& fields) { static_cast<T*>(self)->Describe(fields); }) {}

    /// Fields that the JSON does not mention keep their values.
    void Read(const Json& json, const Reader& reader, Reserved reserved = nullptr) const;
    void Write(Json& json) const;
    /// Copies every field from another object of the same class.
    void CopyFrom(Description source) const;
    void Relink(const Relinker& relink) const;
    /// Both answer something empty for an unknown name.
    Field FindField(std::string_view name) const;
    NamedHandler FindHandler(std::string_view name) const;

private:
    template <class OnField>
    void ForEachField(OnField onField) const;

    void* _object;
    const std::type_info* _type;
    void (*_describe)(void*, Fields&);
};

/// A record is a JSON object of its fields, in their order.
template <Described T>
struct Codec<T> {
    static void Read(T& value, const Json& json, const Reader& reader) { Description(value).Read(json, reader); }
    static void Write(const T& value, Json& json) { Description(const_cast<T&>(value)).Write(json); }
    static void Relink(T& value, const Relinker& relink) { Description(value).Relink(relink); }
};

}  // namespace glitzway::engine
