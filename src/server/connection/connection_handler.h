#pragma once

#include <string>

#include "engine/injection/injector.h"
#include "server/connection/server_request.h"
#include "server/connection/social_connect_data.h"

namespace glitzway::data {
class EventStateModel;
class IGameDB;
class SocialStateModel;
}  // namespace glitzway::data

namespace glitzway::server {

enum class KeshAnalyticsEventType { LevelReport, ReviveReport, CinemaReport, CustomReport };

/// The game server's client. Inject one, or make one and call `Init`. Its operations answer a routine for the caller
/// to start. That routine holds all it needs, so requests may overlap, and may outlive their handler.
class ConnectionHandler : public engine::Injectable {
public:
    using RequestResult = server::RequestResult;

    enum class RequestType {
        Login = 1,
        GetData,
        SyncData,
        ConnectToSocialNetwork = 5,
        GetVersion,
        GetAvatar,
        UploadConfig,
        GetRelationshipsScores,
        PushNotificationData,
        GetServerTime,
        RefreshRelationships,
        // These three read the player's models, and so need an injected handler.
        EventSystemRegistration,
        GetTopLeaderboardRequest,
        GetRankAndNeighboursRequest,
        GetCountry,
    };
    friend void DescribeEnum(engine::EnumNames<RequestType>& names);

    static constexpr int MaxRequestRetries = 3;
    /// In seconds.
    static constexpr float RequestFailWaitTime = 0.5f;

    void Inject(engine::Injector& inject) override;
    void PostConstruct() override { Init(_gameDB); }
    /// Without a database the token and the watermarks go out empty.
    void Init(engine::Ref<data::IGameDB> gameDB);

    /// Tries again while the server is out of reach or failing, and ends by calling back once. `data` is the body, or
    /// the id that the request is about.
    engine::Coroutine SendRequest(RequestType type, ResponseHandler callback, const std::string& data = "",
                                  const SocialConnectData& socialConnectData = {},
                                  const std::string& uploadTableName = "") const;
    /// Sent once, whatever comes of it. Only a custom report has an end point.
    engine::Coroutine SendAnalyticsReport(KeshAnalyticsEventType eventType, const std::string& data,
                                          const std::string& customEndPoint = "") const;

    /// Throws `std::invalid_argument` for an empty text.
    static std::string FirstCharToUpper(std::string_view text);

protected:
    /// Retries are logged under `typeName`, if there is one.
    engine::Coroutine Send(const ServerRequest& request, ResponseHandler callback, std::string typeName = "") const;

    engine::Injected<data::SocialStateModel> _socialStateModel;

private:
    ServerRequest BuildRequest(RequestType type, const std::string& data, const SocialConnectData& socialConnectData,
                               const std::string& uploadTableName) const;
    engine::HttpHeaders Headers(std::size_t bodyLength) const;
    std::string SyncInfo(std::string_view key) const;

    engine::Injected<data::IGameDB> _gameDB;
    engine::Injected<data::EventStateModel> _eventStateModel;

    std::string _url;
    std::string _clientVersion;
    std::string _clientConfigVersion;
};

}  // namespace glitzway::server
