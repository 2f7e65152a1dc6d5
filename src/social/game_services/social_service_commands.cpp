/*
 * Carries out the games-service commands: one links the signed-in account to the player, the
 * others open a screen. Each gets the service by injection before Execute runs.
 */
#include "social/game_services/social_service_commands.h"

#include "engine/base/application.h"
#include "engine/base/text.h"
#include "social/friends/social_sync.h"
#include "util/logging/core_logger.h"

namespace glitzway::social {

void SocialServiceAuthenticateCommand::Inject(engine::Injector& inject) {
    GameCommand::Inject(inject);
    inject(_socialService, _socialSync);
    // The arguments follow the order of SocialServiceAuthenticateSignal: first the flag, then the
    // id.
    inject.Argument(_isAuthenticated);
    inject.Argument(_socialId);
}

void SocialServiceAuthenticateCommand::Execute() {
    util::CoreLogger::LogDebug(
        "SocialServiceAuthenticateCommand",
        fmt::format("Execute IsAuthenticated:{} SocialId:{}", engine::BoolText(_isAuthenticated), _socialId));
    // The service's present state decides, not the flag that came as an argument, which is only
    // logged.
    if (!_socialService->IsAuthenticated()) return;
    const bool android = engine::Application::platform() == engine::Platform::Android;
    // Android links the id as a Play Services account, any other platform as a Game Center one.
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

}  // namespace glitzway::social
