/*
 * Keeps the requests that players send each other, such as invitations, gifts and pleas for help,
 * as rows shared with the server. A batch saves one row for each receiver and then opens a single
 * notification for all of them through the social network. Status changes go through SetStatus,
 * which saves a changed copy of the row. After a sync, the rows still waiting for this player are
 * gathered and announced in one signal. Lookups by id go through Find, which logs a miss, and each
 * getter picks its own answer for it.
 */
#include "social/requests/request_state_model.h"

#include <algorithm>

#include "core/config/app_info.h"
#include "data/clock/server_time.h"
#include "data/parameters/general_parameter_config_model.h"
#include "data/profile/relationship_state_model.h"
#include "engine/base/random.h"
#include "engine/base/time.h"
#include "social/network/i_social_network_service.h"
#include "util/collections/collection_extensions.h"

namespace glitzway::social {
namespace {

// The keys name parameters that can override the default texts. A null key means that there is
// nothing to look up, and the text stays empty.
struct DialogTexts {
    const char* titleKey;
    const char* titleDefault;
    const char* messageKey;
    const char* messageDefault;
};

DialogTexts TextsOf(RequestType type) {
    switch (type) {
        case RequestType::invite:
            return {"InviteTitle", "Invite friends", "InviteMessage", "Invite friends to play together!"};
        case RequestType::gift: return {"SendGiftTitle", "Send gift", "SendGiftMessage", "Send gift to friends!"};
        case RequestType::askFor:
            return {"AskForHelpTitle", "Ask friends", "AskForHelpMessage", "Ask your friends for lives!"};
        default: return {nullptr, "", nullptr, ""};
    }
}

/// One id may be drawn this often before the batch gives up on the second and waits for the next.
constexpr int kMostDraws = 4000;

}  // namespace

// The names go by position, so this list must keep the order of the enum's values.
void DescribeEnum(engine::EnumNames<RequestType>& names) {
    names.InOrder({"invite", "gift", "askFor", "failed"});
}

// Matched by position as well: a status added in the middle of the enum needs its name at the same
// place here.
void DescribeEnum(engine::EnumNames<RequestStatus>& names) {
    names.InOrder({"Sent", "Received", "Claimed", "Expired"});
}

void RequestStateData::Describe(engine::Fields& fields) {
    fields("id", id);
    fields("sender", sender);
    fields("receiver", receiver);
    fields("requestNetworkId", requestNetworkId);
    fields("type", type);
    fields("status", status);
    fields("data", data);
    fields("createDate", createDate);
}

std::string RequestStateData::ToLogString() const {
    return fmt::format(
        "[RequestStateData: id={}, sender={}, receiver={}, requestNetworkId={}, type={}, status={}, data={}, "
        "createDate={}]",
        id, sender, receiver, requestNetworkId, type, status, util::ICollectionExtensions::ArrayString(data),
        createDate);
}

void RequestStateModel::Inject(engine::Injector& inject) {
    SharedStateModel::Inject(inject);
    inject(_serverTime, _requestReceivedSignal, _socialNetwork, _relationshipStateModel, _parameters);
    inject(_playerInfoService);
}

// For ids that ought to exist, since a miss is logged as an error. Where a miss is a normal
// answer, as in NewRequestId, FindRow is used instead.
const RequestStateData* RequestStateModel::Find(std::string_view id) const {
    const RequestStateData* row = FindRow(id);
    if (!row) engine::LogError("RequestStateModel: RequestStateData for ID: {} is does not exist!", id);
    return row;
}

int RequestStateModel::NewRequestsCount() const {
    const std::string player = _playerInfoService->PlayerId();
    return static_cast<int>(std::ranges::count_if(_sharedStateItems, [&](const RequestStateData& row) {
        // Only requests still marked Sent count as new; one that has been received, claimed or has
        // expired drops out.
        return row.status == RequestStatus::Sent && row.receiver == player;
    }));
}

std::optional<RequestStateData> RequestStateModel::GetAppRequestData(std::string_view id) const {
    return data::CopyOf(Find(id));
}

std::optional<std::string> RequestStateModel::GetSender(std::string_view id) const {
    const RequestStateData* row = Find(id);
    return row ? std::optional(row->sender) : std::nullopt;
}

std::optional<std::string> RequestStateModel::GetReceiver(std::string_view id) const {
    const RequestStateData* row = Find(id);
    return row ? std::optional(row->receiver) : std::nullopt;
}

std::optional<std::string> RequestStateModel::GetCreateDate(std::string_view id) const {
    const RequestStateData* row = Find(id);
    return row ? std::optional(row->createDate) : std::nullopt;
}

std::optional<std::string> RequestStateModel::GetType(std::string_view id) const {
    const RequestStateData* row = Find(id);
    return row ? std::optional(engine::EnumName(row->type)) : std::nullopt;
}

RequestStatus RequestStateModel::GetStatus(std::string_view id) const {
    const RequestStateData* row = Find(id);
    // An unknown id reads as Expired, so the caller does not take it for a request that can still
    // be claimed.
    return row ? row->status : RequestStatus::Expired;
}

RequestType RequestStateModel::GetRequestType(std::string_view sender) const {
    // The key here is the sender, not the request's id, and a sender without a request gives
    // failed. No error is logged for that.
    const RequestStateData* row = data::FindBy(_sharedStateItems, &RequestStateData::sender, sender);
    return row ? row->type : RequestType::failed;
}

std::optional<RequestStateData> RequestStateModel::GetNewestRequestTo(std::string_view friendId,
                                                                      RequestType type) const {
    const std::string player = _playerInfoService->PlayerId();
    std::optional<RequestStateData> newest;
    std::optional<engine::DateTime> newestDate;
    for (const RequestStateData& row : _sharedStateItems) {
        if (row.sender != player || row.receiver != friendId || row.type != type) continue;
        const std::optional<engine::DateTime> date = engine::DateTime::Parse(row.createDate);
        // The first match is taken even if its date cannot be read, but any readable date then
        // replaces it. An unreadable one never replaces a row already chosen. With 10:00, an
        // unreadable date and 12:00, the rows chosen are 10:00, 10:00 and 12:00. On equal dates
        // the later row wins.
        if (!newest || (date && (!newestDate || *date >= *newestDate))) {
            newest = row;
            newestDate = date;
        }
    }
    return newest;
}

std::string RequestStateModel::NewRequestId(RequestType type, std::vector<std::string>& taken) const {
    const engine::DateTime now = engine::Time::localNow();
    std::string id;
    for (int draw = 0; draw < kMostDraws; ++draw) {
        id = fmt::format("{}_{}_{}", now.Format("yyyyMMdd_hhmmss"), type, engine::Random().Range(100, 999));
        // The id has to be free both in this batch and among the stored rows.
        if (std::ranges::count(taken, id) == 0 && !FindRow(id)) break;
    }
    // Recorded here for the batch's next draws, so they do not depend on whether the row has been
    // saved.
    taken.push_back(id);
    return id;
}

// Each receiver gets a row of their own, with its own id and status, so one friend's answer does
// not touch another's.
bool RequestStateModel::CreateAppRequest(const std::vector<std::string>& receiverIds, RequestType type) {
    const std::string sender = _playerInfoService->PlayerId();
    std::vector<std::string> recipients;
    std::vector<std::string> taken;
    for (const std::string& receiver : receiverIds) {
        const RequestStateData row{.id = NewRequestId(type, taken),
                                   .sender = sender,
                                   .receiver = receiver,
                                   .requestNetworkId = _socialNetwork->UserId().value_or(""),
                                   .type = type,
                                   .status = RequestStatus::Sent,
                                   .createDate = _serverTime->GetLocalTime().ToIso()};
        // Rows name the receiver by the game's player id, but the network knows friends by its
        // own, so the notification needs a second list.
        recipients.push_back(_relationshipStateModel->GetFriendFBNetworkId(receiver));
        engine::LogInfo("RequestStateModel - AppReques of type {} is sent from: {} to: {}", type, sender, receiver);
        Save(row);
    }
    engine::LogInfo("RequestStateModel - {} recipients", recipients.size());
    // Sent after the loop, so that one request covers the whole batch instead of one for each
    // friend.
    SendFBNotification(type, recipients);
    return true;
}

void RequestStateModel::SendFBNotification(RequestType type, const std::vector<std::string>& recepients) {
    const DialogTexts texts = TextsOf(type);
    // The test keeps a null key away from the parameter lookup; types without texts send an empty
    // title and message.
    const std::string title = texts.titleKey ? _parameters->GetString(texts.titleKey, texts.titleDefault) : "";
    const std::string message = texts.messageKey ? _parameters->GetString(texts.messageKey, texts.messageDefault) : "";
    _socialNetwork->FacebookNotificationRequest(message, title, "", recepients);
}

bool RequestStateModel::SetStatus(std::string_view id, RequestStatus status) {
    const RequestStateData* found = Find(id);
    if (!found) return false;
    // Find gives read-only access to the stored row, so the change is made on a copy and reaches
    // the model through Save.
    RequestStateData row = *found;
    row.status = status;
    return Save(row);
}

bool RequestStateModel::UpdateAppRequestStatus(std::string_view id, RequestStatus newStatus) {
    // Looked up before logging, so that the log does not report an update for a request that does
    // not exist.
    if (!Find(id)) return false;
    engine::LogInfo("RequestStateModel - AppRequest status update sent to: {}. New status: {}", id, newStatus);
    return SetStatus(id, newStatus);
}

bool RequestStateModel::CheckRequestStatus(std::string_view id, RequestStatus status) const {
    const RequestStateData* row = Find(id);
    // An unknown id agrees with whatever status is asked for, so a true result does not prove that
    // the request exists.
    return !row || row->status == status;
}

bool RequestStateModel::IsPlayerID(std::string_view friendID) const {
    const std::string player = _playerInfoService->PlayerId();
    engine::LogInfo("RequestStateModel - Comparing friendID: {} to playerID: {}! ", friendID, player);
    return friendID == player;
}

// More than a question: a request found too old is marked Expired and saved, and the result is
// then that of the save. An unknown id gives false.
bool RequestStateModel::HasRequestExpired(std::string_view id) {
    const RequestStateData* row = Find(id);
    if (!row) return false;
    const std::optional<engine::DateTime> created = engine::DateTime::Parse(row->createDate);
    // Without the parameter the limit is 0 hours, so a request of any positive age has expired.
    const int hours = _parameters->GetInt("RequestExpirationTime", 0);
    // A date that cannot be read is as old as can be.
    const double age = created ? (_serverTime->GetLocalTime() - *created).totalSeconds() / 3600 : 1e9;
    // The limit itself still counts as valid: with 24 hours, an age of exactly 24 passes and one
    // of 25 expires. An unreadable date, at 1e9 hours, is past any limit an int of ordinary size
    // would set.
    if (age <= hours) return false;
    return SetStatus(id, RequestStatus::Expired);
}

bool RequestStateModel::ValidateAfterSync() {
    SharedStateModel::ValidateAfterSync();
    engine::LogInfo("RequestStateModel: Dispatched RequestReceivedSignal");
    const std::string player = _playerInfoService->PlayerId();
    // The rows are copied and the signal goes out after the loop, so a listener that changes a
    // status does not disturb the walk over the stored rows.
    std::vector<RequestStateData> waiting;
    for (const RequestStateData& row : _sharedStateItems) {
        if (row.receiver == player && row.status == RequestStatus::Sent) waiting.push_back(row);
    }
    // With nothing waiting there is no signal, so listeners can count on at least one request.
    if (!waiting.empty()) _requestReceivedSignal->Dispatch(waiting);
    return true;
}

}  // namespace glitzway::social
