/*
 * Passes an object's requests on to its binder, and hands out each signal argument once.
 */
#include "engine/injection/injector.h"

#include "engine/injection/injection_binder.h"

namespace glitzway::engine {

Instance Injector::Resolve(const std::type_info& key) {
    return _binder.Resolve(key, _binder);
}

bool Injector::IsBound(const std::type_info& key) const {
    return _binder.IsBound(key);
}

const std::any& Injector::TakeArgument(const std::type_info& type) {
    for (unsigned i = 0; _arguments && i < _arguments->size(); ++i) {
        // Bit i marks argument i as taken. With int, string, int, the first request for an int
        // takes 0 and the second takes 2.
        if ((*_arguments)[i].type() != type || _takenArguments >> i & 1) continue;
        _takenArguments |= 1u << i;
        return (*_arguments)[i];
    }
    throw InjectionError("the signal carries no " + ShortTypeName(type));
}

}  // namespace glitzway::engine
