/*
 * A stand-alone model of Java objects: classes are kept by name, and each object is a handle to a
 * shared body of methods and fields. A call goes through Invoke, which announces it to the
 * listeners of Java::calls() and then tries the overloads of that name until one accepts the
 * arguments. Failures come out as JavaError, named after the Java exceptions.
 */
#include "engine/java/java.h"

#include <map>

#include <fmt/format.h>

#include "engine/base/statics.h"

namespace glitzway::engine {
namespace {

struct JavaSide {
    std::map<std::string, JavaObject, std::less<>> classes;
    Event<const JavaObject&, std::string_view, JavaArguments> calls;
};

}  // namespace

// Shared by all copies of a handle, so a method or field added through one is seen through the
// others. The `std::less<>` maps can be searched with a string_view without building a string.
struct JavaObject::Body {
    std::string className;
    std::multimap<std::string, Overload, std::less<>> methods;
    std::map<std::string, JavaValue, std::less<>> fields;
};

JavaObject::JavaObject(std::string className) : _body(std::make_shared<Body>()) {
    _body->className = std::move(className);
}

const std::string& JavaObject::className() const {
    return body().className;
}

// Const because only the shared body changes, not the handle. An earlier value of the field is
// replaced.
const JavaObject& JavaObject::Set(std::string field, JavaValue value) const {
    body().fields[std::move(field)] = std::move(value);
    return *this;
}

const JavaObject& JavaObject::AddOverload(std::string method, Overload overload) const {
    // Ahead of the others, so that it replaces one of the same signature.
    auto& methods = body().methods;
    // With the lower bound as its hint, the multimap inserts before the entries of equal name, and
    // Invoke tries the newest first.
    methods.emplace_hint(methods.lower_bound(method), method, std::move(overload));
    return *this;
}

JavaValue JavaObject::Invoke(std::string_view method, JavaArguments arguments) const {
    if (!_body) throw JavaError(fmt::format("NullPointerException: {} was called on null", method));
    const JavaObject self = *this;  // The method may overwrite the handle that it was called through.
    // Listeners run before the lookup, so they also hear of calls that then fail with
    // NoSuchMethodError, but not of calls on null.
    Java::calls()(self, method, arguments);
    for (auto [overload, end] = self._body->methods.equal_range(method); overload != end; ++overload) {
        // An empty result means that the arguments did not fit and nothing ran. A void method
        // answers with a null JavaValue instead, which ends the search.
        if (std::optional<JavaValue> result = overload->second(arguments)) return *result;
    }
    throw JavaError(fmt::format("NoSuchMethodError: {}.{} with these arguments", self.className(), method));
}

// The reference points into the body, so it lasts only as long as the body does, and a later Set
// of the same field changes what it shows.
const JavaValue& JavaObject::Field(std::string_view field) const {
    const auto found = body().fields.find(field);
    if (found == _body->fields.end()) throw JavaError(fmt::format("NoSuchFieldError: {}.{}", className(), field));
    return found->second;
}

JavaObject::Body& JavaObject::body() const {
    if (!_body) throw JavaError("NullPointerException");
    return *_body;
}

void detail::ThrowWrongJavaType(std::string_view member) {
    throw JavaError(fmt::format("ClassCastException: {} is of another type", member));
}

JavaObject Java::Class(std::string_view name) {
    const auto& classes = Static<JavaSide>().classes;
    const auto found = classes.find(name);
    return found == classes.end() ? JavaObject() : found->second;
}

JavaObject Java::DefineClass(std::string_view name) {
    // The returned handle shares its body with the stored one, so methods defined on it belong to
    // the class. Handles to a replaced class keep the old body.
    return Static<JavaSide>().classes[std::string(name)] = JavaObject(std::string(name));
}

void Java::RemoveClass(std::string_view name) {
    Static<JavaSide>().classes.erase(std::string(name));
}

Event<const JavaObject&, std::string_view, JavaArguments>& Java::calls() {
    return Static<JavaSide>().calls;
}

}  // namespace glitzway::engine
