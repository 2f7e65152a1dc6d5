/*
 * Shows the first available event's pictures, lets the player join that event under a typed name,
 * and logs which event screen applies. The event views all take the front of the available list
 * through one helper, which hands back an empty record when the list is empty; the later steps
 * then see an empty id or no assets and do nothing. Start only launches the picture downloads, and
 * a coroutine for each one fills its image when the download ends. The ids kept in Start are what
 * the tap handlers use, so a tap before Start has no effect.
 */
#include "social/events/event_views.h"

#include "data/database/unit_of_work.h"
#include "data/profile/social_state_model.h"
#include "engine/net/web_request.h"
#include "engine/ui/drawing/raw_image.h"
#include "engine/ui/widgets/input_field.h"
#include "server/images/remote_image_service.h"
#include "server/reachability/network_check.h"
#include "social/events/event_system_service.h"
#include "util/text/string_extensions.h"

namespace glitzway::social {
namespace {

// A name of exactly this length is still accepted; OnClick refuses only what is longer.
constexpr int kLongestName = 99;

/// An empty record when there is none.
data::EventConfigData AvailableEvent(EventSystemService& events, std::string_view viewTag) {
    // The list is asked for on each call and its front entry wins, so views that start while the
    // list is unchanged agree on the event.
    const std::vector<data::EventConfigData> available = events.GetAvailableEvents();
    if (!available.empty()) return available.front();
    engine::Console().LogWarning(viewTag, "There is no event to show");
    return {};
}

// Both parameters are taken by value because the coroutine outlives the call that made it: its
// copy of the pointer keeps the request alive until the download is over.
engine::Coroutine SetBanner(std::shared_ptr<engine::WebRequest> picture, engine::Ref<engine::RawImage> targetImage) {
    co_yield picture;
    // A request that ends without a texture, or an image that was not assigned, leaves the screen
    // as it was.
    if (picture->texture() && targetImage) targetImage->SetTexture(picture->texture());
}

std::string_view StateText(EventDispatch state) {
    switch (state) {
        case EventDispatch::noInternet: return "No internet available";
        case EventDispatch::showCurrent: return "Show Current Available";
        case EventDispatch::showAvailable: return "Show Available events";
        case EventDispatch::noEvents: return "No Events Available";
        // Leaves the switch for the shared return below, which also serves a value outside the
        // enum. With no default case, a compiler can warn when a new state is added but not
        // handled here.
        case EventDispatch::requestFailed: break;
    }
    return "Request to server failed";
}

}  // namespace

void EventAvailableView::Describe(engine::Fields& fields) {
    MainView::Describe(fields);
    fields("bannerImage", _bannerImage);
    fields("prizeImage", _prizeImage);
}

void EventAvailableView::Inject(engine::Injector& inject) {
    MainView::Inject(inject);
    inject(_eventSystemService, _remoteImageService);
}

void EventAvailableView::Start() {
    MainView::Start();
    const data::Assets assets = AvailableEvent(*_eventSystemService, Tag()).assets;
    // Each picture has its own size check. With one asset the banner loads and the prize keeps its
    // look; with the empty record neither request is made.
    if (assets.size() > 0) StartCoroutine(SetBanner(_remoteImageService->LoadRemoteImage(assets[0]), _bannerImage));
    if (assets.size() > 1) StartCoroutine(SetBanner(_remoteImageService->LoadRemoteImage(assets[1]), _prizeImage));
}

void EventCurentView::Describe(engine::Fields& fields) {
    MainView::Describe(fields);
    fields("bannerImage", _bannerImage);
    fields.Handler("Go", this, &EventCurentView::Go);
}

void EventCurentView::Inject(engine::Injector& inject) {
    MainView::Inject(inject);
    inject(_eventSystemService, _remoteImageService);
}

void EventCurentView::Start() {
    MainView::Start();
    // Leaving here keeps _eventId empty, which is what makes Go do nothing.
    if (!_eventSystemService->HaveCurrentEvents()) return logger->LogWarning(Tag(), "The player is in no event");

    const data::EventConfigData event = AvailableEvent(*_eventSystemService, Tag());
    // Stored before the assets are checked, so Go still works for an event that has no picture.
    _eventId = event.id;
    if (event.assets.empty()) return;
    StartCoroutine(SetBanner(_remoteImageService->getCachedWWW(event.assets.front().value), _bannerImage));
}

void EventCurentView::Go() {
    if (!_eventId.empty()) logger->Log(Tag(), "Go to level " + _eventSystemService->GetRandomLevelForEvent(_eventId));
}

void EventPlayerNameView::Describe(engine::Fields& fields) {
    MainView::Describe(fields);
    fields("nameTextInput", _nameTextInput);
    fields.Handler("OnClick", this, &EventPlayerNameView::OnClick);
}

void EventPlayerNameView::Inject(engine::Injector& inject) {
    MainView::Inject(inject);
    inject(_eventSystemService, _networkCheck, _socialStateModel);
}

void EventPlayerNameView::Start() {
    MainView::Start();
    // Stays empty when there is no event, and OnClick refuses to register with an empty id.
    _eventId = AvailableEvent(*_eventSystemService, Tag()).id;
}

void EventPlayerNameView::OnClick() {
    const std::string& name = _nameTextInput->text();
    // The length is tested by cutting the name to the limit and comparing: a name that fits comes
    // back unchanged, a longer one comes back shorter and no longer matches.
    const bool isAcceptable =
        !name.empty() && name != " " && util::StringExtensions::FirstCharacters(name, kLongestName) == name;
    if (!isAcceptable || _eventId.empty() || !_networkCheck->HasInternetConnection()) return;

    // Lives until the method returns, so the name and whatever the registration writes during its
    // call fall within the same unit of work. The name is set first, so it is in place when the
    // registration starts.
    data::UnitOfWork work(*_socialStateModel);
    _socialStateModel->SetPlayerName(name);
    _eventSystemService->RegisterToEvent(_eventId);
}

void EventExtendedView::Describe(engine::Fields& fields) {
    GameView::Describe(fields);
    fields.Handler("CheckEvents", this, &EventExtendedView::CheckEvents);
}

void EventExtendedView::Inject(engine::Injector& inject) {
    GameView::Inject(inject);
    inject(_eventSystemService);
}

void EventExtendedView::CheckEvents() {
    engine::LogWarning("EventExtendedView {}", StateText(_eventSystemService->CheckEventState()));
}

}  // namespace glitzway::social
