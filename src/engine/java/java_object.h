#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace glitzway::engine {

/// An exception on the Java side: a call on null, a method that does not exist, a result of another type.
struct JavaError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class JavaObject;

/// Null, boolean, int, long, float, String or any other object.
using JavaValue = std::variant<std::monostate, bool, int, std::int64_t, float, std::string, JavaObject>;
using JavaArguments = std::span<const JavaValue>;
/// A String that may be null.
using JavaText = std::optional<std::string>;

/// A shared handle to an object or class on the Java side, or null. A method is found by its name and the exact types
/// of its arguments, so an `int` is never taken for a long.
///
///     std::int64_t status = locations.Call<std::int64_t>("show", name);
///
/// Whoever implements an object, be it a library or a proxy of the game's, makes one by class name and gives it
/// methods.
class JavaObject {
public:
    JavaObject() = default;
    explicit JavaObject(std::string className);

    explicit operator bool() const { return _body != nullptr; }
    bool operator==(const JavaObject&) const = default;
    const std::string& className() const;

    /// These throw `JavaError`.
    template <class Result = void, class... Args>
    Result Call(std::string_view method, const Args&... arguments) const;
    template <class Result>
    Result Get(std::string_view field) const;

    /// The closure's parameters are the method's signature. Defining a name again overloads it.
    template <class Closure>
    const JavaObject& Define(std::string method, Closure closure) const {
        return DefineTyped(std::move(method), std::function(std::move(closure)));
    }
    const JavaObject& Set(std::string field, JavaValue value) const;

private:
    struct Body;
    /// Answers nothing, without running, when the arguments are not its own.
    using Overload = std::function<std::optional<JavaValue>(JavaArguments)>;

    template <class Result, class... Parameters>
    const JavaObject& DefineTyped(std::string method, std::function<Result(Parameters...)> function) const;
    const JavaObject& AddOverload(std::string method, Overload overload) const;
    JavaValue Invoke(std::string_view method, JavaArguments arguments) const;
    const JavaValue& Field(std::string_view field) const;
    Body& body() const;

    std::shared_ptr<Body> _body;
};

namespace detail {

[[noreturn]] void ThrowWrongJavaType(std::string_view member);

template <class T>
JavaValue ToJava(const T& value) {
    if constexpr (std::is_same_v<T, JavaText>) {
        return value ? JavaValue(*value) : JavaValue();
    } else if constexpr (std::is_same_v<T, JavaObject>) {
        return value ? JavaValue(value) : JavaValue();
    } else if constexpr (std::is_convertible_v<T, std::string_view>) {
        return std::string(value);
    } else {
        return value;
    }
}

/// Nothing when the value is of another type.
template <class T>
std::optional<T> FromJava(const JavaValue& value) {
    constexpr bool isText = std::is_same_v<T, JavaText>;
    if constexpr (isText || std::is_same_v<T, JavaObject>) {
        if (std::holds_alternative<std::monostate>(value)) return std::optional<T>(std::in_place);
    }
    const auto* held = std::get_if<std::conditional_t<isText, std::string, T>>(&value);
    return held ? std::optional<T>(std::in_place, *held) : std::nullopt;
}

template <class T>
T ExpectJava(const JavaValue& value, std::string_view member) {
    std::optional<T> typed = FromJava<T>(value);
    if (!typed) ThrowWrongJavaType(member);
    return std::move(*typed);
}

}  // namespace detail

template <class Result, class... Args>
Result JavaObject::Call(std::string_view method, const Args&... arguments) const {
    const JavaValue result = Invoke(method, std::vector<JavaValue>{detail::ToJava(arguments)...});
    if constexpr (!std::is_void_v<Result>) return detail::ExpectJava<Result>(result, method);
}

template <class Result>
Result JavaObject::Get(std::string_view field) const {
    return detail::ExpectJava<Result>(Field(field), field);
}

template <class Result, class... Parameters>
const JavaObject& JavaObject::DefineTyped(std::string method, std::function<Result(Parameters...)> function) const {
    auto run = [function](const auto&... typed) -> std::optional<JavaValue> {
        if (!(typed.has_value() && ...)) return std::nullopt;
        if constexpr (std::is_void_v<Result>) {
            function(*typed...);
            return JavaValue();
        } else {
            return detail::ToJava(function(*typed...));
        }
    };
    return AddOverload(std::move(method), [run](JavaArguments arguments) -> std::optional<JavaValue> {
        if (arguments.size() != sizeof...(Parameters)) return std::nullopt;
        return [&]<std::size_t... I>(std::index_sequence<I...>) {
            return run(detail::FromJava<std::remove_cvref_t<Parameters>>(arguments[I])...);
        }
        (std::index_sequence_for<Parameters...>());
    });
}

}  // namespace glitzway::engine
