#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/base/application.h"
#include "engine/java/java_object.h"
#include "monetization/bridge/ovra_service.h"

namespace glitzway::monetization {

/// Makes the back end of the running platform. Throws on a desktop.
template <class Android, class Editor, class Iphone, class Base = IOvraService>
std::unique_ptr<Base> CreateBackEnd(std::string_view feature) {
    switch (engine::Application::platform()) {
        case engine::Platform::Android: return std::make_unique<Android>();
        case engine::Platform::Editor: return std::make_unique<Editor>();
        case engine::Platform::IOS: return std::make_unique<Iphone>();
        case engine::Platform::Desktop: break;
    }
    throw std::runtime_error("Platform not supported for " + std::string(feature) + ".");
}

/// The Java object of one feature, fetched from the SDK's service manager when it is first needed. While there is
/// none, calls are dropped and questions get their fallback. An error inside a call reaches the caller.
class JavaFeature {
public:
    explicit JavaFeature(std::string_view getter) : _getter(getter) {}

    /// Hands the SDK a new object of one of its delegate classes, through which it reports the feature's events. If
    /// it cannot, it logs `complaint`, or else the class's name.
    static bool RegisterDelegate(std::string_view className, std::string_view setter, std::string_view complaint = {});

    const engine::JavaObject& GetEngineJavaObject();

    /// Answers whether the call was made.
    template <class... Args>
    bool Send(std::string_view method, const Args&... arguments) {
        const engine::JavaObject& object = GetEngineJavaObject();
        if (object) object.Call(method, arguments...);
        return bool(object);
    }

    template <class Result, class... Args>
    Result Ask(Result fallback, std::string_view method, const Args&... arguments) {
        const engine::JavaObject& object = GetEngineJavaObject();
        return object ? object.Call<Result>(method, arguments...) : fallback;
    }

    /// Whether the object is there. If not, it warns that `operation` is skipped.
    bool IsThereFor(std::string_view operation);

private:
    std::string_view _getter;
    engine::JavaObject _object;
};

/// An Android back end of a feature: it fetches its Java object as soon as the SDK has started.
template <class Front>
class AndroidBackEnd : public Front {
public:
    void ovraStartedEvent() override {
        Front::ovraStartedEvent();
        java.GetEngineJavaObject();
    }

protected:
    explicit AndroidBackEnd(std::string_view getter) : java(getter) {}

    JavaFeature java;
};

}  // namespace glitzway::monetization
