#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "monetization/bridge/hub/ovra_event_system.h"

namespace glitzway::monetization {

/// Every callback of the native SDK, by the name that it sends.
struct HubHandlers {
    using Answer = OvraEventSystem::Text;

    struct Handler {
        std::function<Answer(OvraEventSystem& hub, const std::string& message)> run;
        bool byMessageOnly = false;
    };

    static const std::map<std::string_view, Handler>& All();

private:
    HubHandlers();

    /// `action` takes the hub, and the message if it has a use for it. It may have an answer.
    template <class Action>
    void On(std::string_view name, Action action);
    void Raise(std::string_view name, engine::Event<> OvraEventSystem::*event);

    void AddLifeCycle();
    void AddLocations();
    void AddVideosAndBanners();
    void AddConfiguration();
    void AddOffers();

    std::map<std::string_view, Handler> _handlers;
};

}  // namespace glitzway::monetization
