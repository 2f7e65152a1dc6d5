/*
 * Sends requests to friends and keeps the send button and the message badge in step with the
 * stored requests. A click passes from the view to the manager, which drops friends who still have
 * an open request of the same type and lets the request model create the rest. The views hold no
 * request state of their own: they ask the model again when they need to know what is waiting or
 * new. The badge also recounts on two signals, one for received requests and one for ended events.
 */
#include "social/requests/requests_manager.h"

#include "core/config/app_info.h"
#include "data/database/i_game_db.h"
#include "data/database/unit_of_work.h"
#include "data/profile/relationship_state_model.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "server/reachability/network_check.h"
#include "social/events/event_system_service.h"
#include "social/game_services/i_social_service.h"

namespace glitzway::social {
namespace {

// A request is open until it is claimed or expires. Both the filter in `SendRequest` and the
// button's waiting state rest on this, so they agree on when a friend can be asked again.
bool IsOpen(RequestStatus status) {
    return status == RequestStatus::Sent || status == RequestStatus::Received;
}

}  // namespace

void RequestsManager::Inject(engine::Injector& inject) {
    inject(_requestStateModel, _relationshipStateModel, _gameDB, _playerInfoService);
}

int RequestsManager::SendRequest(const std::vector<std::string>& friendIds, RequestType requestType) {
    // The rows are loaded again on every call, so the filter sees the stored state and not that of
    // an earlier call. When the load yields nothing, the list is empty and no friend counts as
    // asked.
    _requests = _gameDB->LoadSharedState<RequestStateData>().value_or(std::vector<RequestStateData>());
    const std::string player = _playerInfoService->PlayerId();
    std::vector<std::string> receivers;
    for (const std::string& friendId : friendIds) {
        // Sender, type, receiver and open status must all match. With an open gift to A and a
        // claimed gift to B, a gift to {A, B} goes to B alone and the answer is 1. An open
        // `askFor` to B would not block the gift.
        const bool asked = std::ranges::any_of(_requests, [&](const RequestStateData& row) {
            return row.sender == player && row.type == requestType && row.receiver == friendId && IsOpen(row.status);
        });
        if (!asked) receivers.push_back(friendId);
    }
    // Leaves before the unit of work and the model call, so a list with nobody left to ask creates
    // no request.
    if (receivers.empty()) return 0;
    // Stays in scope until the return, so the model creates the requests while the unit is open.
    data::UnitOfWork work(*_requestStateModel);
    _requestStateModel->CreateAppRequest(receivers, requestType);
    return static_cast<int>(receivers.size());
}

void RequestsManager::SendAllFriendsRequest(RequestType type) {
    // The same filter applies here, so calling this again reaches just the friends with no open
    // request of that type.
    SendRequest(_relationshipStateModel->GetFriendIds(), type);
}

bool RequestsManager::UpdateRequestStatus(const std::string& friendId, RequestStatus newStatus) {
    data::UnitOfWork work(*_requestStateModel);
    return _requestStateModel->UpdateAppRequestStatus(friendId, newStatus);
}

bool RequestsManager::CheckStatus(const std::string& id, RequestStatus status) const {
    return _requestStateModel->CheckRequestStatus(id, status);
}

bool RequestsManager::IsPlayerID(const std::string& friendID) const {
    const bool isPlayer = _requestStateModel->IsPlayerID(friendID);
    engine::LogInfo("RequestManagerServiceView: This is {}player id.", isPlayer ? "" : "NOT ");
    return isPlayer;
}

std::vector<std::string> RequestsManager::SendersOf(RequestType type) const {
    std::vector<std::string> senders;
    for (const RequestStateData& row : _requestStateModel->GetAllSharedState()) {
        // Only `Received` rows count, so a request drops out of the list once it is claimed or
        // expires.
        if (row.status == RequestStatus::Received && row.type == type) senders.push_back(row.sender);
    }
    return senders;
}

std::vector<std::string> RequestsManager::RequestsReceivedMessages() const {
    // Friends who ask the player for something; gifts to the player are listed by
    // `RequestClaimMessages`.
    return SendersOf(RequestType::askFor);
}

std::vector<std::string> RequestsManager::RequestClaimMessages() const {
    return SendersOf(RequestType::gift);
}

void SendRequestView::Describe(engine::Fields& fields) {
    MainView::Describe(fields);
    fields("sendRequestButton", _sendRequestButton);
    fields("requestSent", _requestSent);
    fields("requestAvailable", _requestAvailable);
    fields("requestType", _requestType);
    fields("friendID", friendID);
    fields.Handler("OnClick", this, &SendRequestView::OnClick);
}

void SendRequestView::Inject(engine::Injector& inject) {
    MainView::Inject(inject);
    inject(_requestsManager, _requestStateModel, _networkCheck, _socialService);
}

void SendRequestView::OnRegister() {
    MainView::OnRegister();
    CheckConection();
}

void SendRequestView::CheckConection() {
    // The order matters: `friendID.front()` is valid only because the test for an empty list comes
    // before it and stops the chain. Being offline, not signed in, without a friend or looking at
    // the player's own id each hide the whole object, and the sent state is then not worked out.
    if (!_networkCheck->HasInternetConnection() || !_socialService->IsAuthenticated() || friendID.empty() ||
        _requestsManager->IsPlayerID(friendID.front())) {
        return gameObject().SetActive(false);
    }
    SetRequestUI();
}

bool SendRequestView::IsWaiting() const {
    // Needs a non-empty `friendID`, which both `CheckConection` and `OnClick` make sure of first.
    // A friend who was never sent this type has no newest request and so is not waiting.
    const auto newest = _requestStateModel->GetNewestRequestTo(friendID.front(), _requestType);
    return newest && IsOpen(newest->status);
}

void SendRequestView::ShowSent(bool sent) {
    // The button is optional. The two objects are always set to opposite states, so one call
    // switches the whole display.
    if (_sendRequestButton) _sendRequestButton->SetInteractable(!sent);
    engine::SetActive(_requestSent, sent);
    engine::SetActive(_requestAvailable, !sent);
}

void SendRequestView::SetRequestUI() {
    ShowSent(IsWaiting());
}

void SendRequestView::OnClick() {
    // The state is read again at the click, since a request may have been made after the button
    // was drawn.
    if (friendID.empty() || IsWaiting()) return;
    // The whole list is passed on, though only its first friend was checked above. `SendRequest`
    // does its own check for each of the others.
    _requestsManager->SendRequest(friendID, _requestType);
    ShowSent(true);
    engine::LogInfo("SendRequestView - request of type {} fired to {}", _requestType, friendID.front());
}

void DescribeEnum(engine::EnumNames<MessagesViewCounterType>& names) {
    // Names are matched by position, so this list must follow the order in which the enum declares
    // its values.
    names.InOrder({"Events", "Requests", "All"});
}

void MessagesView::Describe(engine::Fields& fields) {
    MainView::Describe(fields);
    fields("newCounter", _newCounter);
    fields("messagesType", _messagesType);
    fields("newMessagesArrivedUI", _newMessagesArrivedUI);
    fields("noNewMessagesUI", _noNewMessagesUI);
}

void MessagesView::Inject(engine::Injector& inject) {
    MainView::Inject(inject);
    inject(_requestStateModel, _requestReceivedSignal, _eventSystemService, _eventEndedSignal);
}

void MessagesView::OnRegister() {
    MainView::OnRegister();
    UpdateCounterUI();
}

void MessagesView::AddListeners() {
    // Each pair of object and method added here has its match in `RemoveListeners`; a new listener
    // needs a line in both.
    _requestReceivedSignal->AddListener({this, &MessagesView::OnRequestReceived});
    _eventEndedSignal->AddListener({this, &MessagesView::OnEventEnded});
}

void MessagesView::RemoveListeners() {
    _requestReceivedSignal->RemoveListener({this, &MessagesView::OnRequestReceived});
    _eventEndedSignal->RemoveListener({this, &MessagesView::OnEventEnded});
}

int MessagesView::CalcMessagesCount() {
    const int events = static_cast<int>(_eventSystemService->GetEndedEvents().size());
    const int requests = _requestStateModel->NewRequestsCount();
    // With 2 ended events and 3 new requests, `Events` gives 2, `Requests` gives 3 and `All`,
    // which takes the default branch, gives 5.
    switch (_messagesType) {
        case MessagesViewCounterType::Events: return events;
        case MessagesViewCounterType::Requests: return requests;
        default: return events + requests;
    }
}

void MessagesView::UpdateCounterUI() {
    ShowCircleAndCounter(CalcMessagesCount());
}

void MessagesView::ShowCircleAndCounter(int count) {
    // The two groups are tested with opposite conditions, so any count shows one and hides the
    // other: 3 turns this group on, 0 turns on the one below.
    for (const auto& object : _newMessagesArrivedUI) {
        engine::SetActive(object, count > 0);
    }
    for (const auto& object : _noNewMessagesUI) {
        engine::SetActive(object, count <= 0);
    }
    if (count > 0 && _newCounter) _newCounter->SetText(std::to_string(count));
}

}  // namespace glitzway::social
