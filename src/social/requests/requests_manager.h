#pragma once

#include <string>
#include <vector>

#include "core/views/game_command.h"
#include "core/views/game_view.h"
#include "social/requests/request_state_model.h"

namespace glitzway::data {
class IGameDB;
}
namespace glitzway::engine {
class Button;
class GameObject;
class Text;
}  // namespace glitzway::engine
namespace glitzway::server {
class NetworkCheck;
}

namespace glitzway::social {

class EventSystemService;
class ISocialService;
struct EventEndedSignal;

/// Sends requests to friends, at most one of a kind to each friend until the last is answered.
class RequestsManager : public engine::Injectable {
public:
    void Inject(engine::Injector& inject) override;

    /// Answers how many friends a new request went to.
    int SendRequest(const std::vector<std::string>& friendIds, RequestType requestType);
    void SendAllFriendsRequest(RequestType type);
    bool UpdateRequestStatus(const std::string& friendId, RequestStatus newStatus);
    bool CheckStatus(const std::string& id, RequestStatus status) const;
    bool IsPlayerID(const std::string& friendID) const;
    /// The senders, once for each request.
    std::vector<std::string> RequestsReceivedMessages() const;
    std::vector<std::string> RequestClaimMessages() const;

private:
    std::vector<std::string> SendersOf(RequestType type) const;

    engine::Injected<RequestStateModel> _requestStateModel;
    engine::Injected<data::RelationshipStateModel> _relationshipStateModel;
    engine::Injected<data::IGameDB> _gameDB;
    engine::Injected<core::PlayerInfoService> _playerInfoService;
    std::vector<RequestStateData> _requests;
};

class OnRequestReceivedCommand : public core::GameCommand {
public:
    void Execute() override { logger->Log(Tag(), "Execute"); }
};

/// Sends one friend a request. It shows as sent while the newest request to that friend waits for an answer.
class SendRequestView : public core::MainView {
public:
    void Describe(engine::Fields& fields) override;
    void Inject(engine::Injector& inject) override;
    void OnClick();

    /// The screen that places the button fills it; the first is the friend that it is for.
    std::vector<std::string> friendID;

private:
    void OnRegister() override;
    void CheckConection();
    void SetRequestUI();
    /// Whether the newest request of this type to the friend still waits for an answer.
    bool IsWaiting() const;
    void ShowSent(bool sent);

    engine::Injected<RequestsManager> _requestsManager;
    engine::Injected<RequestStateModel> _requestStateModel;
    engine::Injected<server::NetworkCheck> _networkCheck;
    engine::Injected<ISocialService> _socialService;
    engine::Ref<engine::Button> _sendRequestButton;
    engine::Ref<engine::GameObject> _requestSent;
    engine::Ref<engine::GameObject> _requestAvailable;
    RequestType _requestType = RequestType::gift;
};

enum class MessagesViewCounterType { Events, Requests, All };
void DescribeEnum(engine::EnumNames<MessagesViewCounterType>& names);

/// A badge with the number of new requests, of ended events, or of both.
class MessagesView : public core::MainView {
public:
    void Describe(engine::Fields& fields) override;
    void Inject(engine::Injector& inject) override;

    int CalcMessagesCount();
    void UpdateCounterUI();
    /// With messages: the objects that say so, and their number. Without: the others, and the old number stays.
    void ShowCircleAndCounter(int count);

private:
    void OnRegister() override;
    void AddListeners() override;
    void RemoveListeners() override;
    void OnRequestReceived(const std::vector<RequestStateData>&) { UpdateCounterUI(); }
    void OnEventEnded(const std::string&) { UpdateCounterUI(); }

    engine::Injected<RequestStateModel> _requestStateModel;
    engine::Injected<RequestReceivedSignal> _requestReceivedSignal;
    engine::Injected<EventSystemService> _eventSystemService;
    engine::Injected<EventEndedSignal> _eventEndedSignal;
    engine::Ref<engine::Text> _newCounter;
    MessagesViewCounterType _messagesType = MessagesViewCounterType::All;
    std::vector<engine::Ref<engine::GameObject>> _newMessagesArrivedUI;
    std::vector<engine::Ref<engine::GameObject>> _noNewMessagesUI;
};

}  // namespace glitzway::social
