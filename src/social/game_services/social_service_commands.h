/*
 * Declares commands that act on the injected games service, each doing its work in one Execute
 * call.
 */
#pragma once

#include <string>

#include "core/views/game_command.h"
#include "social/game_services/i_social_service.h"

namespace glitzway::social {

class SocialSync;

/// Ties a signed-in games-service account to the player on the game server.
class SocialServiceAuthenticateCommand : public core::GameCommand {
public:
    void Inject(engine::Injector& inject) override;
    void Execute() override;

private:
    engine::Injected<ISocialService> _socialService;
    engine::Injected<SocialSync> _socialSync;
    // This and _socialId are arguments of the command, filled by Inject; the defaults hold until
    // then.
    bool _isAuthenticated = false;
    std::string _socialId;
};

// Asks the service directly, without checking the sign-in; GamesServiceButtonView does that before
// it dispatches.
class ShowAchievementsCommand : public core::GameCommand {
public:
    void Inject(engine::Injector& inject) override;
    void Execute() override;

private:
    engine::Injected<ISocialService> _socialService;
};

class ShowLeaderboardButtonCommand : public core::GameCommand {
public:
    void Inject(engine::Injector& inject) override;
    void Execute() override;

private:
    engine::Injected<ISocialService> _socialService;
};

}  // namespace glitzway::social
