#pragma once

#include <string>

#include "engine/events/promise.h"
#include "server/connection/connection_handler.h"

namespace glitzway::core {
class IRoutineRunner;
}

namespace glitzway::server {

/// The player's country, as the server sees it. A failed request rejects with the answer's text.
class RegionalService : public engine::Injectable {
public:
    void Inject(engine::Injector& inject) override;

    /// Two letters. Asks the server until it has answered once.
    engine::Promise<std::string> GetCountryCode();
    engine::Promise<std::string> RefreshCountryCode();
    /// Rejected for a code that is no country's.
    engine::Promise<std::string> GetCountryName(bool limitedLength);

private:
    engine::Injected<ConnectionHandler> _connectionHandler;
    engine::Injected<core::IRoutineRunner> _routineRunner;

    std::string _countryCode;
};

}  // namespace glitzway::server
