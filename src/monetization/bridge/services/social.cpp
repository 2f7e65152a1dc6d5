/*
 * Signs the player in to the platform's games service and passes on achievements, scores and
 * requests for its screens. A sign-in runs in steps: SignIn checks the stored preference, Probe
 * tests the connection in a coroutine on the hub, and OnAuthenticate records the outcome, tells
 * the hub and opens a screen that was waiting. The preference GooglePlayAuthWasCancelled links the
 * sessions: a refusal or a sign-out sets it, and a successful sign-in removes it.
 */
#include "monetization/bridge/services/social.h"

#include "engine/base/application.h"
#include "engine/java/java.h"
#include "engine/net/encoding.h"
#include "engine/net/url.h"
#include "engine/net/web_request.h"
#include "engine/social/social.h"
#include "engine/storage/preferences.h"
#include "monetization/bridge/hub/ovra_event_system.h"
#include "monetization/bridge/support/ovra_utils.h"
#include "server/connection/connection_config.h"

namespace glitzway::monetization {
namespace {

using engine::LogInfo;

/// The maker's endpoint answers any GET; only whether it answers matters. The game server stands in for it.
std::string ProbeUrl() {
    const std::string server = server::ConnectionConfig::Text("server", server::ConnectionConfig::kDefaultUrl);
    // The bundle identifier is escaped so that its characters cannot change the shape of the
    // query.
    return engine::JoinUrl(server, "Norvik-Test?bundleId=" + engine::EscapeUrl(OvraUtils::BundleIdentifier()));
}

// Builds an Android dialog through Java. Each object is checked before the next step uses it, and
// a missing one ends the attempt with a log line. Nothing is returned, so the callers go on to
// sign in whether or not the dialog appeared.
void ShowUnAuthenticatedError() {
    const engine::JavaObject dialog = engine::Java::New("com.norvik.enginedialogandroid.EngineDialogFragment");
    if (!dialog) return LogInfo("Social::ShowUnAuthenticatedError:could not initiate dialogObject.");
    dialog.Call<void>("setTitle", std::string());
    dialog.Call<void>("setMessage", std::string("Not connected to Google Play"));
    const engine::JavaObject activity = OvraUtils::CurrentActivity();
    if (!activity) return LogInfo("Social::ShowUnAuthenticatedError:could not initiate activity.");
    const auto fragmentManager = activity.Call<engine::JavaObject>("getFragmentManager");
    if (!fragmentManager) return LogInfo("Social::ShowUnAuthenticatedError:could not initiate fragmentManager.");
    dialog.Call<void>("show", fragmentManager, std::string("ovraEngineDialog"));
}

class OvraSocialService : public IOvraSocial {
public:
    // The game never initialises the service, which would sign in unasked; a sign-out in the service's screens must
    // still stop signing in by itself, so the handlers are set from the start.
    OvraSocialService() { SetHandlers(); }

    void Init() override {
        LogInfo("SocialService::Init");
        SetHandlers();
        SignIn(false);
    }

    void Authenticate() override { SignIn(true); }

    // True only when there is a games service, so methods that check this first can use
    // GamesService() without a null test of their own.
    bool IsAuthenticated() override { return GamesService() && GamesService()->IsAuthenticated(); }
    std::string SocialId() override { return GamesService() ? GamesService()->UserId() : ""; }

    bool ReportProgress(const std::string& achievementID, double progress) override {
        LogInfo("SocialService::ReportProgress id:{} progress:{} IsAuthenticated:{}", achievementID, progress,
                engine::BoolText(IsAuthenticated()));
        if (!IsAuthenticated()) return false;
        // No callback is passed, so the true below means that the progress was handed over, not
        // that the service accepted it.
        GamesService()->ReportProgress(achievementID, static_cast<float>(progress), nullptr);
        return true;
    }

    void ResetAllAchievements() override { LogInfo("SocialService.ResetAllAchievements request"); }

    void SetPlayerScore(const std::string& leaderboardId, std::int64_t score) override {
        engine::Console().Log("SocialService",
                              fmt::format("SetPlayerScore:{},Leaderboard id:{} ", score, leaderboardId));
        if (!IsAuthenticated()) return;
        // The outcome is only logged; the caller does not learn of a failed score.
        GamesService()->ReportScore(score, leaderboardId, {this, [](bool success) {
                                                               LogInfo("SocialService::OnReportScore success:{}",
                                                                       engine::BoolText(success));
                                                           }});
    }

    void ShowLeaderboard() override {
        if (IsAuthenticated()) return GamesService()->ShowLeaderboardUI();
        LogInfo("ZefoUSocial::ShowLeaderboard not Authenticated");
        ShowUnAuthenticatedError();
        // Set before SignIn, because OnAuthenticate reads it when the sign-in ends. Passing true
        // to SignIn gets past an earlier refusal, since the player has just asked for a screen.
        _shouldShowLeaderboards = true;
        SignIn(true);
    }

    void ShowAchievements() override {
        if (IsAuthenticated()) return GamesService()->ShowAchievementsUI();
        LogInfo("ZefoUSocial::Not Authenticated");
        ShowUnAuthenticatedError();
        _shouldShowAchivements = true;
        SignIn(true);
    }

    void SignOut() override {
        LogInfo("SocialService::SignOut");
        if (GamesService()) GamesService()->SignOut();
        // Runs even without a games service, so that the next Init does not sign the player in
        // again.
        DisableAutoSignIn();
    }

private:
    // Looked up anew on each call and possibly null, so no reference is kept in this class.
    static engine::Ref<engine::IGamesService> GamesService() { return engine::Social::GamesService(); }

    // False stands for a sign-in nobody asked for, as from Init, and is stopped by the stored
    // preference. True stands for a request by the player and ignores it. Without a hub there is
    // nothing to run the coroutine, and no sign-in takes place.
    void SignIn(bool afterStart) {
        LogInfo("SocialService::Authenticate: {}", engine::BoolText(afterStart));
        if (engine::Preferences::HasKey(GooglePlayAuthWasCancelled) && !afterStart) {
            return LogInfo(
                "SocialService - Will not attempt to authenticate since the user previously cancelled the request to "
                "authenticate");
        }
        if (const engine::Ref<OvraEventSystem> hub = OvraEventSystem::Instance()) hub->StartCoroutine(Probe());
    }

    engine::Coroutine Probe() {
        const std::shared_ptr<engine::WebRequest> probe = engine::WebRequest::Get(ProbeUrl());
        co_yield probe;
        // Ends without reaching OnAuthenticate, so being offline does not count as a refusal: the
        // preference stays as it was and the hub is not notified.
        if (!probe->error().empty() || !GamesService()) co_return;
        _hasNetworkConnection = true;
        GamesService()->Authenticate({this, &OvraSocialService::OnAuthenticate});
    }

    void OnAuthenticate(bool success) {
        if (success) {
            // Removes the key instead of writing 0, because SignIn tests only whether it is
            // present.
            engine::Preferences::DeleteKey(GooglePlayAuthWasCancelled);
        } else {
            LogInfo("Google play games authentication cancelled");
            DisableAutoSignIn();
        }
        LogInfo("SocialService::OnAuthenticate: {}", engine::BoolText(success));
        if (const engine::Ref<OvraEventSystem> hub = OvraEventSystem::Instance()) {
            hub->NotifyOnSocialAuthenticate(success);
        }
        // The exchange stands before the success test so that a failed sign-in clears the request
        // too. If ShowAchievements led to a refused sign-in, a later successful one does not
        // suddenly open the screen. With both requests waiting, achievements are opened first.
        if (std::exchange(_shouldShowAchivements, false) && success) GamesService()->ShowAchievementsUI();
        if (std::exchange(_shouldShowLeaderboards, false) && success) GamesService()->ShowLeaderboardUI();
    }

    // Handles a sign-out reported by the games service itself, for instance from its own screens,
    // and passes it on to the hub.
    void OnGoogleSignOut() {
        LogInfo("Social Service - OnGoogleSignOut");
        DisableAutoSignIn();
        if (const engine::Ref<OvraEventSystem> hub = OvraEventSystem::Instance()) hub->CallSocialSignOutEvent();
    }

    /// Once, however often the service is initialised.
    void SetHandlers() {
        // Without a games service the flag stays false, so a later Init can try again. Once it is
        // set, a second pass would subscribe twice and handle each sign-out twice.
        if (_handlersSet || !GamesService()) return;
        _handlersSet = true;
        GamesService()->signedOut += {this, &OvraSocialService::OnGoogleSignOut};
        GamesService()->showUiStatus += {this, &OvraSocialService::ShowUIDelegateHandle};
    }

    void ShowUIDelegateHandle(engine::ShowUiStatus status) {
        LogInfo("ShowUIDelegateHandle - {}", status);
        // Counts as leaving the sign-in, so the next Init stays quiet. Other statuses are only
        // logged.
        if (status == engine::ShowUiStatus::NotAuthorized) DisableAutoSignIn();
    }

    static void DisableAutoSignIn() {
        if (engine::Application::isDebugBuild()) LogInfo("disabling auto sign in to google play games");
        // The presence of the key is what counts, not the 1. Saving at once keeps the choice if
        // the app is closed soon after.
        engine::Preferences::SetInt(GooglePlayAuthWasCancelled, 1);
        engine::Preferences::Save();
    }

    bool _shouldShowLeaderboards = false;
    bool _shouldShowAchivements = false;
    bool _hasNetworkConnection = true;
    bool _handlersSet = false;
};

}  // namespace

std::unique_ptr<IOvraService> CreateOvraSocialService() {
    return std::make_unique<OvraSocialService>();
}

}  // namespace glitzway::monetization
