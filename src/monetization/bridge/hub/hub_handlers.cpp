/*
 * Maps the callback names of the native SDK to the code that serves them. The table is built once,
 * on first use, and its entries hold no hub: the hub is passed in at each call, and
 * HubHandlers::On() wraps actions of different shapes into one signature. A handler typically
 * reads its JSON message, adjusts touches or music, then raises an event of the hub for the game.
 * Messages that lack a needed field are mostly logged and dropped, while location messages fall
 * back to default values.
 */
#include "monetization/bridge/hub/hub_handlers.h"

#include <nlohmann/json.hpp>

#include "monetization/bridge/hub/offer_questions.h"
#include "monetization/bridge/ovra_mgr.h"
#include "monetization/bridge/services/android_permissions_wrapper.h"
#include "monetization/bridge/support/ovra_utils.h"

namespace glitzway::monetization {
namespace {

using namespace engine;
using Hub = OvraEventSystem;
using LocationMgrAttributes::LOCATION_MGR_ATTR_PLAYING_MUSIC;
using OvraUtils::DeserializedJsonMessage;
using OvraUtils::TextAt;

/// The "reason" of a change of the values kept across devices.
constexpr int kAccountChanged = 1;

Json ReadLocationMessage(std::string_view handler, const std::string& message) {
    if (OVRAMgr::Instance().DebugMode())
        LogInfo("OvraEventSystem : EngineLocationMgrDelegate::{} {}", handler, message);
    return DeserializedJsonMessage(message);
}

// A message that cannot be read, or has no location, keeps the defaults, so the event is still
// raised with "ErrorLocation" and 0. A location that is present but is not text becomes an empty
// string. Attributes are taken over just when they are a whole number.
struct LocationMessage {
    LocationMessage(std::string_view handler, const std::string& message) {
        const Json json = ReadLocationMessage(handler, message);
        if (json.contains("location")) location = TextAt(json, "location").value_or("");
        if (json.contains("attributes") && json["attributes"].is_number_integer())
            json["attributes"].get_to(attributes);
    }

    std::string location = "ErrorLocation";
    std::int64_t attributes = 0;
};

// Stays silent for a null message, which is what a text that failed to parse becomes; this line is
// for JSON that parsed but lacks a field.
void LogIncomplete(std::string_view handler, const Json& message) {
    if (!message.is_null()) LogError("OvraEventSystem::{} cannot use the message {}", handler, JsonText(message));
}

// The method is a template argument, so each instance is a plain function that On() can store.
// Without a life cycle manager the call is dropped.
template <auto Method>
void TellLifeCycle(Hub&) {
    if (auto lifeCycle = OVRAMgr::Instance().GetAppLifecycleManager()) ((*lifeCycle).*Method)();
}

void OnResumed(Hub& hub) {
    const auto lifeCycle = OVRAMgr::Instance().GetAppLifecycleManager();
    if (!lifeCycle) return;
    // The manager decides what kind of resume this was, and its answer decides whether the game
    // hears of it: ALCRS_NONE raises no event.
    const AppLifeCycleResumeState state = lifeCycle->OnResume();
    LogInfo("ovraService resume with state:{}", state);
    if (state != AppLifeCycleResumeState::ALCRS_NONE) hub.onResumeEvent(state);
}

void OnRemoteConsentModeReady(Hub& hub, const std::string& message) {
    LogInfo("OvraEventSystem::OnRemoteConsentModeReady jsonMessage: {}", message);
    // With no listener the message is not even parsed.
    if (hub.OnRemoteConsentModeReadyEvent.empty()) {
        return LogInfo("OvraEventSystem::OnRemoteConsentModeReadyEvent is null");
    }
    const Json json = DeserializedJsonMessage(message);
    const auto type = TextAt(json, "consentFormType");
    // Readable JSON without the type is dropped here. A text that failed to parse passes on, with
    // an empty type name, so that listeners still get their event. A name that ParseEnum() does
    // not know becomes NONE.
    if (!type && !json.is_null()) return LogIncomplete("OnRemoteConsentModeReady", json);
    hub.OnRemoteConsentModeReadyEvent(
        ParseEnum<ConsentFormType>(type.value_or(""), true).value_or(ConsentFormType::NONE));
}

void OnCDPStoreChange(Hub& hub, const std::string& message) {
    // When the game does not listen, the store is still given a response, INTERNAL_OVRA, in the
    // game's place.
    if (hub.OnCDPStoreChangeEvent.empty()) {
        const auto store = OVRAMgr::Instance().GetCrossDevicePersistency();
        if (store) store->OnStoreChangeResponse(CDPResponse::INTERNAL_OVRA);
        return;
    }
    const Json json = DeserializedJsonMessage(message);
    const auto keys = TextAt(json, "keysChanged");
    // The keys are tested first: value() throws on anything but an object, and a key that was
    // found proves that this is one. The test also guarantees that "reason" exists for the lookup
    // below.
    if (!keys || !json.value("reason", Json()).is_number_integer()) return LogIncomplete("OnCDPStoreChange", json);
    // For "coins;level" with reason 1, listeners get the keys coins and level and ACCOUNT_CHANGE.
    // Any other whole number counts as SERVER_CHANGE.
    hub.OnCDPStoreChangeEvent(Split(*keys, ";"),
                              json["reason"] == kAccountChanged ? CDPReason::ACCOUNT_CHANGE : CDPReason::SERVER_CHANGE);
}

void OnCDPUpdate(Hub& hub, const std::string& message) {
    const Json json = DeserializedJsonMessage(message);
    const auto keys = TextAt(json, "keysChanged");
    if (!keys) return LogIncomplete("OnCDPUpdate", json);
    hub.OnCDPUpdateEvent(Split(*keys, ";"));
}

void OnPermissionsRequestResult(Hub& hub, const std::string& message) {
    LogInfo("OvraEventSystem::OnPermissionsRequestResult jsonMessage: {}", message);
    const auto [names, granted] = AndroidPermissionsWrapper::ParseResult(message);
    // The wrapper may be absent; the hub's own event is raised either way, after the wrapper has
    // been told.
    if (auto wrapper = AndroidPermissionsWrapper::Instance()) wrapper->PassOnRequestPermissionsResult(names, granted);
    hub.OnRequestPermissionsResultEvent(names, granted);
}

void OnRequestEngagementComplete(Hub& hub, const std::string& message) {
    const Json json = DeserializedJsonMessage(message);
    const auto decisionPoint = TextAt(json, "decisionPoint");
    // As with the store change, the text is tested before value(), which needs an object.
    // Parameters must be an object too, and are passed on as JSON.
    if (!decisionPoint || !json.value("parameters", Json()).is_object()) {
        return LogIncomplete("OnRequestEngagementComplete", json);
    }
    hub.OnRequestEngagementCompleteEvent(*decisionPoint, json["parameters"]);
}

}  // namespace

// The function-local static is built at the first call and lives until the program ends, so
// references to the table and its names can be kept.
const std::map<std::string_view, HubHandlers::Handler>& HubHandlers::All() {
    static const HubHandlers table;
    return table._handlers;
}

// Picks the call by what the action accepts. One whose result converts to an Answer gets hub and
// message, and its answer is returned; a void action does not convert and falls to the later
// branches. One that is callable with the hub alone gets just that, and the rest get the message
// too. std::invoke also takes member functions, so &Hub::BlockTouches works like a lambda.
template <class Action>
void HubHandlers::On(std::string_view name, Action action) {
    // Adding a name again replaces its action. The map keeps a view of the name and not a copy, so
    // the name must outlive the table, as a literal does.
    _handlers[name].run = [action](Hub& hub, const std::string& message) -> Answer {
        if constexpr (std::is_invocable_r_v<Answer, Action, Hub&, const std::string&>) {
            return std::invoke(action, hub, message);
        } else if constexpr (std::is_invocable_v<Action, Hub&>) {
            std::invoke(action, hub);
        } else {
            std::invoke(action, hub, message);
        }
        return std::nullopt;
    };
}

// Stores a pointer to the member and not an event, so it is the event of the hub passed in at the
// call that is raised.
void HubHandlers::Raise(std::string_view name, Event<> Hub::*event) {
    On(name, [event](Hub& hub) { (hub.*event)(); });
}

HubHandlers::HubHandlers() {
    AddLifeCycle();
    AddLocations();
    AddVideosAndBanners();
    AddConfiguration();
    AddOffers();
    // Must follow the Add calls, since at() throws for a name that is not in the table yet.
    // HasDirectHandler() then refuses these three.
    for (std::string_view name : {"OnOVRAReady", "onPaused", "onResumed"}) _handlers.at(name).byMessageOnly = true;
}

void HubHandlers::AddLifeCycle() {
    Raise("OnOVRAReady", &Hub::onOvraReady);
    On("onPaused", TellLifeCycle<&IOvraAppLifeCycleManager::OnPaused>);
    On("onStop", TellLifeCycle<&IOvraAppLifeCycleManager::OnStop>);
    On("onStart", TellLifeCycle<&IOvraAppLifeCycleManager::OnStart>);
    On("onResumed", OnResumed);

    // The platforms' own names are logged, and some stand for one of the above.
    constexpr std::pair<std::string_view, std::string_view> kNativeCalls[] = {
        {"applicationDidEnterBackground", "onPaused"},
        {"applicationDidBecomeActive", "onResumed"},
        {"applicationWillResignActive", ""},
        {"applicationWillEnterForeground", ""},
        {"applicationDidFinishLaunching", ""},
        {"didFinishLaunchingWithOptions", ""},
        {"willFinishLaunchingWithOptions", ""},
        {"OnNativeAndroidStart", "onStart"},
        {"OnNativeAndroidStop", "onStop"},
        {"OnNativeAndroidResume", "onResumed"},
        {"OnNativeAndroidBackPressed", ""},
    };
    for (const auto& call : kNativeCalls) {
        // The pair is captured by copy, because the array is gone by the time the handler runs.
        On(call.first, [call](Hub& hub) {
            LogInfo("NATIVE CALL {}", call.first);
            // Receive() does not look at byMessageOnly, so applicationDidEnterBackground can reach
            // onPaused even when it was itself called directly.
            hub.Receive(call.second);
        });
    }
    On("OnNativeAndroidDestroy", [](Hub& hub) {
        LogInfo("NATIVE CALL OnNativeAndroidDestroy");
        hub.OnDestroy();
    });
}

void HubHandlers::AddLocations() {
    On("OnLocMgrConfigurationLoaded", [](Hub& hub) {
        if (OVRAMgr::Instance().DebugMode()) {
            LogInfo("OvraEventSystem : EngineLocationMgrDelegate::OnConfigurationLoaded ");
        }
        hub.onConfigurationLoadedEvent();
    });
    On("OnLocationLoaded", [](Hub& hub, const std::string& text) {
        const LocationMessage message("OnLocationLoaded", text);
        hub.onLocationLoadedEvent(message.location, message.attributes);
    });
    On("OnLocationFailed", [](Hub& hub, const std::string& text) {
        // Reads the JSON itself because it needs the error text as well. A missing location is an
        // empty string here, not "ErrorLocation".
        const Json json = ReadLocationMessage("OnLocationFailed", text);
        hub.onLocationFailedEvent(TextAt(json, "location").value_or(""), TextAt(json, "ovraError").value_or(""));
    });
    On("OnShown", [](Hub& hub, const std::string& text) {
        const LocationMessage message("OnShown", text);
        // Touches are blocked before listeners run, and OnClosed lifts the block again.
        hub.BlockTouches();
        hub.onShownEvent(message.location, message.attributes);
    });
    On("OnShownFailed", [](Hub& hub, const std::string& text) {
        const LocationMessage message("OnShownFailed", text);
        // Ends the music pause under the location manager's name, as OnClosed does, because a
        // location that failed to show will not be closed.
        hub.PauseGameMusicEventNotification(message.attributes, false, Hub::MUSIC_PAUSE_CALLER_LOC_MGR);
        hub.onShownFailedEvent(message.location, message.attributes);
    });
    On("OnClosed", [](Hub& hub, const std::string& text) {
        const LocationMessage message("OnClosed", text);
        hub.UnblockTouches();
        hub.PauseGameMusicEventNotification(message.attributes, false, Hub::MUSIC_PAUSE_CALLER_LOC_MGR);
        hub.onClosedEvent(message.location, message.attributes);
    });
    On("OnSplashAdded", [](Hub& hub) {
        hub.BlockTouches();
        hub.onSplashAdded();
        // The splash sends no attributes, so the music flag is given outright. Its own caller id
        // keeps its pause apart from that of the location manager.
        hub.PauseGameMusicEventNotification(LOCATION_MGR_ATTR_PLAYING_MUSIC, true, Hub::MUSIC_PAUSE_CALLER_SPLASH);
    });
    On("OnSplashRemoved", [](Hub& hub) {
        hub.UnblockTouches();
        hub.onSplashRemoved();
        hub.PauseGameMusicEventNotification(LOCATION_MGR_ATTR_PLAYING_MUSIC, false, Hub::MUSIC_PAUSE_CALLER_SPLASH);
    });
    On("BlockTouches", &Hub::BlockTouches);
    On("UnblockTouches", &Hub::UnblockTouches);
    On("onPlaySound", &Hub::PlaySound);
    Raise("onStartAnimationEnded", &Hub::onStartAnimationEndedEvent);
}

void HubHandlers::AddVideosAndBanners() {
    Raise("OnRewardedAdIsReady", &Hub::onRewardedAdIsReadyEvent);
    Raise("OnRewardedAdIsNotReady", &Hub::onRewardedAdIsNotReadyEvent);
    On("OnRewardedAdWillShow", &Hub::OnRewardedAdWillShow);
    On("OnRewardedAdDidClose", &Hub::OnRewardedAdDidClose);
    On("OnRewardedAdShouldReward", &Hub::OnRewardedAdShouldReward);
    On("OnRewardedAdShouldNotReward", &Hub::OnRewardedAdShouldNotReward);
    On("OnRewardedAdDidCloseWithResult", &Hub::OnRewardedAdDidCloseWithResult);

    Raise("onBannerShown", &Hub::onBannerShownEvent);
    Raise("onBannerConfigurationUpdate", &Hub::onBannerConfigurationUpdateEvent);
    Raise("onBannerWillDisplay", &Hub::onBannerWillDisplayEvent);
    Raise("onBannerClose", &Hub::onBannerCloseEvent);
    Raise("onBannerHidden", &Hub::onBannerHiddenEvent);
    On("onBannerFailed", [](Hub& hub) {
        LogInfo("OvraEventSystem: Banners failed !!");
        hub.onBannerFailedEvent();
    });
}

void HubHandlers::AddConfiguration() {
    On("OnConfigurationReady", [](Hub& hub) {
        // Listeners hear of the configuration before the hub runs its own step.
        hub.onConfigurationReady();
        hub.OnGLDReady();
    });
    Raise("OnConfigurationLoaded", &Hub::onConfigurationLoaded);
    On("OnRemoteConsentModeReady", OnRemoteConsentModeReady);
    On("OnCDPStoreChange", OnCDPStoreChange);
    On("OnCDPUpdate", OnCDPUpdate);
    On("OnPermissionsRequestResult", OnPermissionsRequestResult);
    On("OnRequestEngagementComplete", OnRequestEngagementComplete);
}

void HubHandlers::AddOffers() {
    On("OnGetSceneName", OfferQuestions::OnGetSceneName);
    On("OnGetPriceString", OfferQuestions::OnGetPriceString);
    On("OnGetCurrencyBalance", OfferQuestions::OnGetCurrencyBalance);
    On("OnIsReadyForSale", OfferQuestions::OnIsReadyForSale);
    On("OnPurchase", OfferQuestions::OnPurchase);
}

}  // namespace glitzway::monetization
