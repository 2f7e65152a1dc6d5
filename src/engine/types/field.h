#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/base/object.h"
#include "engine/types/json_text.h"

namespace glitzway::engine {

/// The circumstances of one reading of JSON into values.
struct Reader {
    using Accepts = std::function<bool(Object&)>;

    /// Content is read strictly: an unknown member or a wrong kind is a `ContentError`. Saves and server answers are
    /// not: unknown members are ignored, and numbers and texts stand in for each other.
    bool strict = false;
    /// While a scene or template loads: the object, transform or component at a path that `accepts` takes. An empty
    /// path means the object being read or any above it. It throws when there is none; `wanted` goes into the message.
    std::function<Object&(const Json& where, std::string_view path, const Accepts& accepts, std::string_view wanted)>
        findReference;

    [[noreturn]] void Fail(const Json& where, const std::string& message) const;
    /// Fails with "expected <what>, not <the kind of JSON found>".
    [[noreturn]] void Expected(const Json& where, std::string_view what) const;
};

/// While cloning: the copy of an object that is part of the clone, else the object itself.
using Relinker = std::function<Object&(Object&)>;

/// How values of one type are read and written. A type with a form of its own specialises it with
///
///     static void Read(T& value, const Json& json, const Reader& reader);
///     static void Write(const T& value, Json& json);             // optional: else it is written as null
///     static void Relink(T& value, const Relinker& relink);      // optional: only if it holds references
template <class T>
struct Codec;

template <class T>
concept HasCodec = requires {
    &Codec<T>::Read;
};

/// A `Codec` with its type erased.
struct FieldType {
    const std::type_info& id;
    void (*read)(void* value, const Json& json, const Reader& reader);
    void (*write)(const void* value, Json& json);
    void (*copy)(void* to, const void* from);
    void (*relink)(void* value, const Relinker& relink);
};

template <class T>
void RelinkValue([[maybe_unused]] T& value, [[maybe_unused]] const Relinker& relink) {
    if constexpr (requires { &Codec<T>::Relink; }) Codec<T>::Relink(value, relink);
}

template <class T>
inline constexpr FieldType kFieldType{
    typeid(T),
    [](void* value, const Json& json, const Reader& reader) { Codec<T>::Read(*static_cast<T*>(value), json, reader); },
    []([[maybe_unused]] const void* value, [[maybe_unused]] Json& json) {
        if constexpr (requires { &Codec<T>::Write; }) Codec<T>::Write(*static_cast<const T*>(value), json);
    },
    [](void* to, const void* from) { *static_cast<T*>(to) = *static_cast<const T*>(from); },
    [](void* value, const Relinker& relink) { RelinkValue(*static_cast<T*>(value), relink); },
};

/// A pointer to a value of any type that has a `Codec`.
struct Field {
    void* address = nullptr;
    const FieldType* type = nullptr;

    template <class T>
    static Field Of(T& value) {
        static_assert(HasCodec<T>, "this type needs a Describe function, a DescribeEnum or a Codec");
        return {&value, &kFieldType<T>};
    }

    explicit operator bool() const { return address != nullptr; }
    void Read(const Json& json, const Reader& reader) const { type->read(address, json, reader); }
    void Write(Json& json) const { type->write(address, json); }
    /// Reads it as it would read a JSON text: "3", "true", "Day".
    void ReadLiteral(std::string_view text) const;

    /// The value, or null when it is of another type.
    template <class T>
    T* As() const {
        return type && type->id == typeid(T) ? static_cast<T*>(address) : nullptr;
    }
};

}  // namespace glitzway::engine
