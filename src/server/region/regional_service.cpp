/*
 * Finds the player's country by asking the game server for its code, and looks up the game's name
 * for it. The code is kept in memory after the first success, so later calls to `GetCountryCode`
 * resolve without a request. Results arrive through promises, and a failure on the way rejects
 * them with a text.
 */
#include "server/region/regional_service.h"

#include "core/dispatch/routine_runner.h"
#include "server/connection/read_answer.h"
#include "server/region/iso3166.h"
#include "util/text/string_extensions.h"

namespace glitzway::server {
namespace {

using TextPromise = engine::Promise<std::string>;

constexpr std::string_view kTag = "RegionalService";
constexpr int kLimitedNameLength = 12;

struct CountryAnswer {
    void Describe(engine::Fields& fields) { fields("country", country); }

    std::string country;
};

}  // namespace

void RegionalService::Inject(engine::Injector& inject) {
    inject(_connectionHandler, _routineRunner);
}

TextPromise RegionalService::GetCountryCode() {
    return _countryCode.empty() ? RefreshCountryCode() : TextPromise::Resolved(_countryCode);
}

TextPromise RegionalService::RefreshCountryCode() {
    // The handler's copy settles the promise that is returned below.
    TextPromise promise;
    auto onAnswer = [this, promise](RequestResult result, const std::string& response) {
        // A failed request, an unreadable answer and a missing country all end as an empty code.
        // The promise is then rejected with the raw response, and a code stored earlier stays.
        const std::string code = ReadAnswer<CountryAnswer>(result, response).value_or(CountryAnswer()).country;
        if (code.empty()) return promise.Reject(response);
        _countryCode = code;
        promise.Resolve(code);
    };
    _routineRunner->StartCoroutine(
        _connectionHandler->SendRequest(ConnectionHandler::RequestType::GetCountry, {this, onAnswer}));
    return promise;
}

TextPromise RegionalService::GetCountryName(bool limitedLength) {
    TextPromise promise;
    auto lookUp = [promise, limitedLength](const std::string& code) {
        const std::optional<ISO3166Country> country = ISO3166::FromAlpha2(code);
        if (!country) return promise.Reject(fmt::format("there is no country with the code '{}'", code));
        engine::Console().Log(kTag, fmt::format("Code :{}", country->Name));
        promise.Resolve(limitedLength ? util::StringExtensions::SSubstring(country->Name, kLimitedNameLength)
                                      : std::string(country->Name));
    };
    // `lookUp` runs only once there is a code; `Catch` passes a failed request on to this method's
    // own promise.
    GetCountryCode().Then(lookUp).Catch([promise](const std::string& error) { promise.Reject(error); });
    return promise;
}

}  // namespace glitzway::server
