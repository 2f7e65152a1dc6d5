/*
 * Answers the Java calls of the publishing SDK with C++ lambdas. `Mount` defines the entry
 * classes; the game then calls `engineStart`, which builds the service manager whose getters hand
 * out the features. Replies travel back through `Post` to the scene object whose name the game has
 * registered as listener. The lifecycle methods and `OnPauseChanged` share the session flags: a
 * long pause marks a new session as due, and the next `onResume` takes that mark.
 */
#include "standin/sdk/stand_in_sdk.h"

#include <nlohmann/json.hpp>

#include "engine/base/application.h"
#include "engine/base/text.h"
#include "engine/java/java.h"
#include "engine/resources/resources.h"
#include "engine/scene/messages.h"
#include "engine/storage/preferences.h"
#include "standin/device/system_sheet.h"

namespace glitzway::standin {
namespace {

using namespace engine;
using std::int64_t;
using std::string;
using Text = const string&;
using Any = const JavaObject&;

// The player's own choice is kept under this key; without it the consent from the settings counts.
constexpr std::string_view kConsentKey = "StandIn.consent";
constexpr int kResumeOrdinal = 1;
constexpr int kNewSessionOrdinal = 2;
constexpr std::string_view kCampaignLocation = "homeScreen";

/// A method that takes these arguments and has nothing to do.
template <class... Parameters>
void Ignore(Parameters...) {}

// Makes a method without arguments that gives the same stored value on each call. Feature getters
// rely on this to hand out one object, not a new one each time.
template <class T>
auto Answer(T value) {
    return [value] { return value; };
}

// Puts the SDK's package in front, so callers write just "core.AppLauncher".
JavaObject DefineSdkClass(std::string_view name) {
    return Java::DefineClass(fmt::format("com.norvik.ovrabase.{}", name));
}

/// A receipt holds the purchase token, which must stay out of the log.
void LogEvent(Text name, Any parameters) {
    // Without parameters this is a JSON null, which has no items, so the log shows an empty
    // object.
    const Json all = parameters ? ParseJson(parameters.Get<string>("text")) : Json();
    Json shown = Json::object();
    // Compares in lower case and by part of the key, so "purchaseReceipt" and "RECEIPT_ID" are
    // both masked.
    for (const auto& [key, value] : all.items()) shown[key] = Contains(ToLower(key), "receipt") ? Json("***") : value;
    LogInfo("Stand-in analytics: {} {}", name, JsonText(shown));
}

JavaObject MakeAnalytics() {
    // The two `logEvent` versions differ only in their number of flags. Both must be there, since
    // the game may call either, and both end in the same log line.
    return JavaObject("Analytics")
        .Define("logEvent", [](int64_t, Text name, Any parameters, bool) { LogEvent(name, parameters); })
        .Define("logEvent", [](int64_t, Text name, Any parameters, bool, bool) { LogEvent(name, parameters); })
        .Define("logComplexEvent", &LogEvent)
        .Define("endLogEvent", &Ignore<Text, Any>)
        .Define("addExtras", &Ignore<Any>)
        .Define("removeExtras", &Ignore<Text>)
        .Define("requestEngagement", [](Text, Any) { return false; })
        .Define("reportPurchase", [](Text price, Text currency, Text product) {
            LogInfo("Stand-in analytics: purchase of {} for {} {}", product, price, currency);
        });
}

/// The house trailer, played by the game's own video player at the home screen's location.
JavaObject MakeNativeCampaign() {
    auto isHome = [](Text location) { return location == kCampaignLocation; };
    // `what` is captured as a view and used later, so it must be a literal.
    auto note = [](std::string_view what) {
        return [what](Text videoId) { LogInfo("Stand-in campaign: {} {}", what, videoId); };
    };
    // The home screen is the one location that is ready and has properties; others get a null
    // text. `showLocation` answers false and does nothing, as the game's own player shows the
    // video.
    return JavaObject("NativeCampaign")
        .Define("isReady", isHome)
        .Define("showLocation", [](Text, float, float, float, float, float) { return false; })
        .Define("hideLocation", [](Text) { return true; })
        .Define("getProperties",
                [isHome](Text location) {
                    return isHome(location)
                               ? JavaText(R"({"videoId":"house.trailer","path":"Default.mp4","localFile":true})")
                               : JavaText();
                })
        .Define("onShown",
                [](Text videoId, Text location) { LogInfo("Stand-in campaign: shown {} at {}", videoId, location); })
        .Define("onHidden", note("hidden"))
        .Define("onClicked", note("clicked"));
}

/// The features that keep nothing, by their getters.
std::vector<std::pair<string, JavaObject>> MakeSilentFeatures() {
    // Each name becomes a getter of the service manager, so it must match the Java method's name
    // exactly.
    return {
        {"getAnalytics", MakeAnalytics()},
        {"getAudience", JavaObject("Audience")
                            .Define("setBirthYear", &Ignore<int>)
                            .Define("getAge", Answer(-1))
                            .Define("getAudienceMode",
                                    Answer(JavaObject("AudienceMode").Define("toString", Answer(string("mixed")))))},
        {"getAppsFlyer", JavaObject("Attribution")
                             .Define("reportPurchase", &Ignore<Text, Text>)
                             .Define("logEvent", [](Text, Any) { return true; })},
        {"getCrashMonitoringToolService",
         JavaObject("CrashTool").Define("addBreadCrumb", &Ignore<Text>).Define("clearAllBreadCrumbs", &Ignore<>)},
        {"getExtConfiguration", JavaObject("Configuration").Define("getExperimentGroup", Answer(JavaText()))},
        {"getNativeCampaign", MakeNativeCampaign()},
        {"getInAppPurchase", JavaObject("Campaigns")
                                 .Define("addProduct", &Ignore<Text, Text, bool>)
                                 .Define("itemPurchased", &Ignore<Text>)
                                 .Define("purchaseCampaignCompleteTransaction", &Ignore<bool>)},
    };
}

}  // namespace

void StandInSdkSettings::Describe(Fields& fields) {
    fields("packageName", packageName);
    fields("storePage", storePage);
    fields("consent", consent);
    fields("unready", unready);
    fields("failing", failing);
    fields("sessionSeconds", sessionSeconds);
}

StandInSdk::StandInSdk() : _settings(Resources::Load<StandInSdkSettings>("StandIn/Sdk")) {
    // If the asset is missing, the defaults of the struct apply, so `settings()` can always
    // dereference the pointer.
    if (!_settings) _settings = std::make_shared<StandInSdkSettings>();
}

void StandInSdk::Mount() {
    // `instance` gives a null object until `engineStart` has run. `OnPauseChanged` uses the same
    // field to tell whether the game has started the SDK.
    const JavaObject manager =
        DefineSdkClass("core.ServiceManager")
            .Define("setEngineSyncDelegate", [this](Any delegate) { _syncDelegate = delegate; })
            .Define("engineStart", [this](Text, Any, JavaText, Any) { return _serviceManager = MakeServiceManager(); })
            .Define("instance", [this] { return _serviceManager; });
    // Each feature needs a delegate class and a setter. "InApp", for instance, gives the class
    // "engine.EngineInAppDelegate" and the method "setInAppDelegate", which accepts the delegate
    // and ignores it.
    for (string feature : {"Startup", "LocationMgr", "WebView", "RewardedAds", "Analytics", "Configuration", "InApp",
                           "AndroidPermissions"}) {
        const string delegate = feature + "Delegate";
        DefineSdkClass("engine.Engine" + delegate).Define(Java::kConstructor, Answer(JavaObject(delegate)));
        manager.Define("set" + delegate, &Ignore<Any>);
    }
    // `Post` addresses its messages to this name, so the game must register it before it can
    // receive any.
    DefineSdkClass("engine.EngineUtils").Define("registerOvraEventSystemSceneObjectListener", [this](Text name) {
        _listenerName = name;
    });

    // Reads the field "text", in which the asset manager's `open` leaves a file's bytes. The two
    // must agree on that name.
    const JavaObject files =
        JavaObject("FileUtils").Define("convertStreamToString", [](Any stream) { return stream.Get<string>("text"); });
    DefineSdkClass("core.utils.OvraBaseFileUtils")
        .Define(Java::kConstructor, Answer(files))
        .Define("makeDir", [](Text path) { std::filesystem::create_directories(path); });

    // Whatever app is asked for, the store page from the settings opens.
    const JavaObject launcher = JavaObject("AppLauncher").Define("OpenAppImpl", [this](Text, JavaText, JavaText, Any) {
        Application::OpenUrl(_settings->storePage);
    });
    DefineSdkClass("core.AppLauncher").Define(Java::kConstructor, Answer(launcher));

    const JavaObject permissions =
        JavaObject("Permissions")
            .Define("checkSelfPermission", [](Text) { return true; })
            .Define("shouldShowRequestPermissionRationale", [](Text) { return false; })
            .Define("requestPermissions", [this](Text names) {
                // Each name is followed by its result: "A;B" becomes "A;true;B" and, with the last
                // part added, "A;true;B;true". The answer is posted and not returned, so it
                // arrives after the call is over.
                Post("OnPermissionsRequestResult", ReplaceAll(names, ";", ";true;") + ";true");
            });
    DefineSdkClass("core.utils.permissions.AndroidPermissionsWrapper")
        .Define(Java::kConstructor, [permissions](Any, Any) { return permissions; });

    // Each call of `Mount` would subscribe once more, so it should run once per SDK object.
    Application::events().pauseChanged += {this, &StandInSdk::OnPauseChanged};
}

JavaObject StandInSdk::MakeServiceManager() {
    // The feature objects are made here, once per `engineStart`, and the getters then keep
    // returning them.
    const JavaObject manager = JavaObject("ServiceManager")
                                   .Define("getAppLifeCycleMgr", Answer(MakeLifeCycle()))
                                   .Define("getLocationMgr", Answer(MakeLocations()))
                                   .Define("getRewardedAdsService", Answer(MakeVideos()))
                                   .Define("getConsentInstructor", Answer(MakeConsent()))
                                   .Define("purchaseAd", [this] { _adsRemoved = true; })
                                   .Define("cancelPurchaseAd", [this] { _adsRemoved = false; })
                                   .Define("reportLevel", &Ignore<int>);
    for (const char* method : {"setLanguage", "setSceneName", "sendTransactionData"})
        manager.Define(method, &Ignore<Text>);
    // `Answer` copies the feature, so the getter does not depend on the temporary list.
    for (const auto& [getter, feature] : MakeSilentFeatures()) manager.Define(getter, Answer(feature));
    return manager;
}

JavaObject StandInSdk::MakeLifeCycle() {
    auto resume = [this] {
        // Reading the flag also clears it. As it starts out true, the first resume reports a new
        // session with ordinal 2, and the next reports 1 unless a long pause came between.
        const bool isNewSession = std::exchange(_newSessionDue, false);
        if (isNewSession) _sessionAnnounced = _sessionStartShown = false;
        return JavaObject("ResumeState").Define("ordinal", Answer(isNewSession ? kNewSessionOrdinal : kResumeOrdinal));
    };
    auto announce = [this] {
        // `appIsReady` may be called repeatedly, but the game hears `OnOVRAReady` once per
        // session, until a new session clears the flag above.
        if (!std::exchange(_sessionAnnounced, true)) Post("OnOVRAReady");
    };
    // `onBackPressed` answers whether a sheet was there to close, so the game can tell if the key
    // has been used up.
    const JavaObject lifeCycle = JavaObject("LifeCycle")
                                     .Define("onResume", resume)
                                     .Define("appIsReady", announce)
                                     .Define("onBackPressed", &SystemSheet::CancelOpenSheet)
                                     .Define("setConfigParams", &Ignore<int64_t, int64_t, int64_t>);
    for (const char* notice : {"onPaused", "onStart", "onStop", "onDestroy"}) lifeCycle.Define(notice, &Ignore<>);
    return lifeCycle;
}

JavaObject StandInSdk::MakeConsent() {
    auto set = [](Text consent) { Preferences::SetString(kConsentKey, consent); };
    // `set` is captured by value because the sheet's callback runs long after this function has
    // returned.
    auto ask = [set] {
        SystemSheet::Open("StandIn/PrivacySheet", [set](Text choice) {
            // Closing the sheet with the back key leaves the earlier consent untouched.
            if (choice != SystemSheet::kCancel) set(choice);
        });
    };
    // `forgetUser` deletes the stored choice, after which `getConsentStr` falls back to the
    // settings again.
    return JavaObject("Consent")
        .Define("getConsentStr", [this] { return Preferences::GetString(kConsentKey, _settings->consent); })
        .Define("setConsent", set)
        .Define("forgetUser", [] { Preferences::DeleteKey(kConsentKey); })
        .Define("showPrivacySettings", ask);
}

void StandInSdk::OnPauseChanged(bool paused) {
    // Before `engineStart` there is no session to track and the game expects no messages.
    if (!_serviceManager) return;
    if (paused) {
        _pausedAt = Time::realtimeSinceStartup();
        // No frame will run to deliver a message.
        _syncDelegate.Call("sendSyncMessage", "applicationDidEnterBackground", "");
        _syncDelegate.Call("sendSyncMessage", "OnNativeAndroidStop", "");
    } else {
        // With the default of 360 seconds, a pause from 100 to 460 starts a new session, while a
        // return at 459 does not. The `|=` keeps a mark that no `onResume` has taken yet, so a
        // short second pause cannot erase it.
        _newSessionDue |= Time::realtimeSinceStartup() - _pausedAt >= _settings->sessionSeconds;
        // Posted after the flag is updated, so an `onResume` made in reply sees the right session.
        // Start goes before resume, as in Android's own lifecycle.
        Post("OnNativeAndroidStart");
        Post("OnNativeAndroidResume");
    }
}

void StandInSdk::Post(const string& handler, const string& message) const {
    PostMessage(_listenerName, handler, message);
}

}  // namespace glitzway::standin
