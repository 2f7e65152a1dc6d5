#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/database/table_rows.h"
#include "data/models/shared_state_model.h"
#include "data/records/generic_property_data.h"
#include "engine/base/date_time.h"

namespace glitzway::core {
class PlayerInfoService;
}
namespace glitzway::data {
class GeneralParameterConfigModel;
class RelationshipStateModel;
class ServerTime;
}  // namespace glitzway::data

namespace glitzway::social {

class ISocialNetworkService;

enum class RequestType { invite, gift, askFor, failed };
void DescribeEnum(engine::EnumNames<RequestType>& names);

enum class RequestStatus { Sent, Received, Claimed, Expired };
void DescribeEnum(engine::EnumNames<RequestStatus>& names);

/// A request from one player to a friend. Those made here go up with the next sync; those to the player come down.
struct RequestStateData : data::RowWithId<RequestStateData> {
    static constexpr std::string_view GetTableName() { return "request_state"; }
    void Describe(engine::Fields& fields);
    std::string ToLogString() const;

    /// When it was made, what it asks and a random number: "20261228_101502_gift_417".
    std::string id;
    std::string sender;
    std::string receiver;
    /// The sender's user id on the social network.
    std::string requestNetworkId;
    RequestType type = RequestType::invite;
    RequestStatus status = RequestStatus::Sent;
    std::optional<data::Properties> data;
    /// The server-anchored local time, as `engine::DateTime::Parse` reads it back.
    std::string createDate;
};

/// The requests addressed to the player that are still waiting, after each sync.
struct RequestReceivedSignal : engine::Signal<std::vector<RequestStateData>> {};

/// The requests to and from the player. A request id that no row has is logged as an error and answered with the
/// operation's empty value.
class RequestStateModel : public data::SharedStateModel<RequestStateData> {
public:
    void Inject(engine::Injector& inject) override;

    int NewRequestsCount() const;
    bool HasNewRequests() const { return NewRequestsCount() > 0; }

    std::optional<RequestStateData> GetAppRequestData(std::string_view id) const;
    std::optional<std::string> GetSender(std::string_view id) const;
    std::optional<std::string> GetReceiver(std::string_view id) const;
    std::optional<std::string> GetCreateDate(std::string_view id) const;
    /// The type's name.
    std::optional<std::string> GetType(std::string_view id) const;
    /// `Expired` for an unknown id.
    RequestStatus GetStatus(std::string_view id) const;
    /// The type of the first request from that sender, or `failed`.
    RequestType GetRequestType(std::string_view sender) const;
    /// The newest request of that type from the player to that friend, if any.
    std::optional<RequestStateData> GetNewestRequestTo(std::string_view friendId, RequestType type) const;

    /// One request to each receiver, and the social network's dialog for them.
    bool CreateAppRequest(const std::vector<std::string>& receiverIds, RequestType type);
    void SendFBNotification(RequestType type, const std::vector<std::string>& recepients);
    bool UpdateAppRequestStatus(std::string_view id, RequestStatus newStatus);
    /// True for an unknown id.
    bool CheckRequestStatus(std::string_view id, RequestStatus status) const;
    bool IsPlayerID(std::string_view friendID) const;
    void MarkReceivedRequest(std::string_view id) { SetStatus(id, RequestStatus::Received); }
    void ClaimReceivedRequest(std::string_view id) { SetStatus(id, RequestStatus::Claimed); }
    /// Marks it expired once it is older than the configured hours.
    bool HasRequestExpired(std::string_view id);

protected:
    bool ValidateAfterSync() override;

private:
    const RequestStateData* Find(std::string_view id) const;
    bool SetStatus(std::string_view id, RequestStatus status);
    /// Unused by any row and by `taken`.
    std::string NewRequestId(RequestType type, std::vector<std::string>& taken) const;

    engine::Injected<data::ServerTime> _serverTime;
    engine::Injected<RequestReceivedSignal> _requestReceivedSignal;
    engine::Injected<ISocialNetworkService> _socialNetwork;
    engine::Injected<data::RelationshipStateModel> _relationshipStateModel;
    engine::Injected<data::GeneralParameterConfigModel> _parameters;
    engine::Injected<core::PlayerInfoService> _playerInfoService;
};

}  // namespace glitzway::social
