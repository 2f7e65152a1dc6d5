#pragma once

#include "engine/injection/injector.h"
#include "social/game_services/i_social_service.h"
#include "social/game_services/social_service_signals.h"

namespace glitzway::social {

/// Reports one sign-in: the one there is at start-up, or else the first result that comes.
class SocialServiceEvents : public engine::Injectable {
public:
    void Inject(engine::Injector& inject) override { inject(_socialService, _authenticateSignal); }
    void PostConstruct() override { Init(); }
    void Init();
    void OnAuthenticate(bool result);

private:
    engine::Injected<ISocialService> _socialService;
    engine::Injected<SocialServiceAuthenticateSignal> _authenticateSignal;
};

}  // namespace glitzway::social
