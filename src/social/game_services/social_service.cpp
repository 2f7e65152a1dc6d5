/*
 * Forwards games-service calls to the publishing SDK's bridge and passes the SDK's sign-in events
 * on to the game. Each call goes through Bridge, which makes sure _bridge is filled if it can be.
 */
#include "social/game_services/social_service.h"

#include "monetization/bridge/hub/ovra_event_system.h"
#include "monetization/bridge/ovra_mgr.h"

namespace glitzway::social {

void SocialService::Setup() {
    _bridge = monetization::OVRAMgr::Instance().GetSocial();
    // These handlers are attached only here, so the hub must exist by Setup for its events to
    // reach this service's listeners.
    if (const auto hub = monetization::OvraEventSystem::Instance()) {
        hub->onSocialAuthenticate += {this, &SocialService::OnAuthenticate};
        hub->onSocialSignOut += {this, &SocialService::OnSignOut};
    }
}

engine::Ref<monetization::IOvraSocial> SocialService::Bridge() {
    // The bridge may not be there yet at Setup, so a null one is looked up again on each call.
    // Callers use _bridge directly once Bridge has returned non-null.
    if (!_bridge) _bridge = monetization::OVRAMgr::Instance().GetSocial();
    return _bridge;
}

void SocialService::Init() {
    if (Bridge()) _bridge->Init();
}

void SocialService::Authenticate() {
    if (Bridge()) _bridge->Authenticate();
}

void SocialService::SignOut() {
    if (Bridge()) _bridge->SignOut();
}

bool SocialService::IsAuthenticated() {
    // No bridge counts as not signed in.
    return Bridge() && _bridge->IsAuthenticated();
}

std::string SocialService::SocialId() {
    return Bridge() ? _bridge->SocialId() : "";
}

void SocialService::ReportProgress(const std::string& achievementID, double progress) {
    if (Bridge()) _bridge->ReportProgress(achievementID, progress);
}

void SocialService::ResetAllAchievements() {
    if (Bridge()) _bridge->ResetAllAchievements();
}

void SocialService::ShowAchievements() {
    if (Bridge()) _bridge->ShowAchievements();
}

void SocialService::SetPlayerScore(const std::string& leaderboardId, std::int64_t score) {
    if (Bridge()) _bridge->SetPlayerScore(leaderboardId, score);
}

void SocialService::ShowLeaderboard() {
    if (Bridge()) _bridge->ShowLeaderboard();
}

}  // namespace glitzway::social
