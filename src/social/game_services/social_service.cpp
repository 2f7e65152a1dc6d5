#include "social/game_services/social_service.h"

#include "data/parameters/general_parameter_config_model.h"
#include "engine/base/application.h"
#include "monetization/bridge/hub/ovra_event_system.h"
#include "monetization/bridge/ovra_mgr.h"
#include "presentation/sound/sound_manager.h"
#include "server/reachability/network_check.h"
#include "social/friends/social_sync.h"
#include "util/logging/core_logger.h"

namespace glitzway::social {
namespace {

namespace Application = engine::Application;
using engine::LogInfo;
using engine::Platform;

std::string_view TrueOrFalse(bool value) {
    return value ? "True" : "False";
}

}  // namespace

void SocialService::Setup() {
    _bridge = monetization::OVRAMgr::Instance().GetSocial();
    if (const auto hub = monetization::OvraEventSystem::Instance()) {
        hub->onSocialAuthenticate += {this, &SocialService::OnAuthenticate};
        hub->onSocialSignOut += {this, &SocialService::OnSignOut};
    }
}

engine::Ref<monetization::IOvraSocial> SocialService::Bridge() {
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

void SocialServiceEvents::Init() {
    if (_socialService->IsAuthenticated()) return OnAuthenticate(true);
    _socialService->onAuthenticateEvent += {this, &SocialServiceEvents::OnAuthenticate};
}

void SocialServiceEvents::OnAuthenticate(bool result) {
    util::CoreLogger::LogDebug("SocialServiceEvents", fmt::format("OnAuthenticate {}", TrueOrFalse(result)));
    _socialService->onAuthenticateEvent -= {this, &SocialServiceEvents::OnAuthenticate};
    _authenticateSignal->Dispatch(result, _socialService->SocialId());
}

void SocialServiceAuthenticateCommand::Inject(engine::Injector& inject) {
    GameCommand::Inject(inject);
    inject(_socialService, _socialSync);
    inject.Argument(_isAuthenticated);
    inject.Argument(_socialId);
}

void SocialServiceAuthenticateCommand::Execute() {
    util::CoreLogger::LogDebug(
        "SocialServiceAuthenticateCommand",
        fmt::format("Execute IsAuthenticated:{} SocialId:{}", TrueOrFalse(_isAuthenticated), _socialId));
    if (!_socialService->IsAuthenticated()) return;
    const bool android = Application::platform() == Platform::Android;
    _socialSync->ConnectToNetwork(
        {.network = android ? data::SocialNetwork::PlayServices : data::SocialNetwork::GameCenter,
         .userId = _socialId});
}

void ShowAchievementsCommand::Inject(engine::Injector& inject) {
    GameCommand::Inject(inject);
    inject(_socialService);
}

void ShowAchievementsCommand::Execute() {
    util::CoreLogger::LogDebug("AchievementsButtonCommand", "Execute");
    _socialService->ShowAchievements();
}

void ShowLeaderboardButtonCommand::Inject(engine::Injector& inject) {
    GameCommand::Inject(inject);
    inject(_socialService);
}

void ShowLeaderboardButtonCommand::Execute() {
    util::CoreLogger::LogDebug("ShowLeaderboardCommand", "Execute");
    _socialService->ShowLeaderboard();
}

namespace {

/// What the achievements and leaderboard buttons share. Answers whether the screen was asked for.
template <class Signal>
void PressGamesServiceButton(server::NetworkCheck& networkCheck, ISocialService& socialService, Signal& signal,
                             bool isLeaderboard) {
    if (!networkCheck.HasInternetConnection()) return networkCheck.ShowNoConnectionPopup();
    if (isLeaderboard) LogInfo("PassedConnectionCheck");
    if (socialService.IsAuthenticated()) {
        if (isLeaderboard) LogInfo("LeaderBoardButton.IsAuthenticated");
        return signal.Dispatch();
    }
    socialService.Authenticate();
    if (Application::platform() == Platform::IOS) networkCheck.ShowNoSocialServicePopup();
}

}  // namespace

void AchievementsButtonView::Describe(engine::Fields& fields) {
    MainView::Describe(fields);
    fields.Handler("OnClick", this, &AchievementsButtonView::OnClick);
}

void AchievementsButtonView::Inject(engine::Injector& inject) {
    MainView::Inject(inject);
    inject(_signal, _networkCheck, _socialService, _soundManager);
}

void AchievementsButtonView::OnClick() {
    LogInfo("AchievementsButton.OnClick");
    _soundManager->PlayButtonClick();
    PressGamesServiceButton(*_networkCheck, *_socialService, *_signal, false);
}

void LeaderboardButtonView::Describe(engine::Fields& fields) {
    MainView::Describe(fields);
    fields.Handler("OnClick", this, &LeaderboardButtonView::OnClick);
}

void LeaderboardButtonView::Inject(engine::Injector& inject) {
    MainView::Inject(inject);
    inject(_signal, _networkCheck, _socialService, _soundManager);
}

void LeaderboardButtonView::OnClick() {
    LogInfo("LeaderBoardButton.OnClick");
    _soundManager->PlayButtonClick();
    PressGamesServiceButton(*_networkCheck, *_socialService, *_signal, true);
}

void ShareService::Init() {
    LogInfo("ShareService : Init");
    _share = monetization::OVRAMgr::Instance().GetShare();
}

void ShareService::ShareWithImage(const std::string&, const std::string&, const std::string&, const std::string&) {
    if (_share) _share->ShareAppLink();
}

void NullShareServiceProvider::Init() {
    LogInfo("NullShareServiceProvider - Initialisaion complete");
}

void NullShareServiceProvider::ShareWithImage(const std::string&, const std::string&, const std::string&,
                                              const std::string&) {
    LogInfo("NullShareServiceProvider - Sharing an image");
}

void ShareButtonView::Describe(engine::Fields& fields) {
    MainView::Describe(fields);
    fields.Handler("OnClick", this, &ShareButtonView::OnClick);
}

void ShareButtonView::Inject(engine::Injector& inject) {
    MainView::Inject(inject);
    inject(_shareService, _parameters, _networkCheck);
}

void ShareButtonView::OnClick() {
    LogInfo("{}: OnClick", Tag());
    if (!_networkCheck->HasInternetConnection()) return _networkCheck->ShowNoConnectionPopup();
    const bool iPhone = Application::platform() == Platform::IOS;
    _shareService->ShareWithImage(_parameters->GetString("ShareSubject", ""),
                                  _parameters->GetString("ShareBodyText", ""),
                                  _parameters->GetString(iPhone ? "iOSAppStoreUrl" : "GooglePlayAppStoreUrl", ""),
                                  _parameters->GetString("ShareHeadLine", ""));
}

void LeaderboardConfigData::Describe(engine::Fields& fields) {
    fields("id", id);
    fields("name", name);
    fields("leaderboardId", leaderboardId);
    fields("store", store);
}

std::string LeaderboardConfigData::ToLogString() const {
    return fmt::format("{{ LeaderboardConfigData: id:{} name:{} leaderboardId:{} store:{}}}", id, name, leaderboardId,
                       store);
}

std::string LeaderboardConfigModel::GetStoreType() {
    return Application::platform() == Platform::Android ? "google" : "ios";
}

std::string LeaderboardConfigModel::GetLeaderboardId(std::string_view leaderboardName) const {
    const std::string store = GetStoreType();
    for (const LeaderboardConfigData& row : GetAllConfigs()) {
        if (row.name == leaderboardName && (row.store == store || row.store == "all")) return row.leaderboardId;
    }
    return {};
}

}  // namespace glitzway::social
