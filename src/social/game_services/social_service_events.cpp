/*
 * Turns the service's sign-in result into one signal that also carries the account id.
 */
#include "social/game_services/social_service_events.h"

#include "engine/base/text.h"
#include "util/logging/core_logger.h"

namespace glitzway::social {

void SocialServiceEvents::Init() {
    if (_socialService->IsAuthenticated()) return OnAuthenticate(true);
    _socialService->onAuthenticateEvent += {this, &SocialServiceEvents::OnAuthenticate};
}

void SocialServiceEvents::OnAuthenticate(bool result) {
    util::CoreLogger::LogDebug("SocialServiceEvents", fmt::format("OnAuthenticate {}", engine::BoolText(result)));
    // Removed before the dispatch, so a later result, or one raised while listeners run, is not
    // reported again.
    _socialService->onAuthenticateEvent -= {this, &SocialServiceEvents::OnAuthenticate};
    _authenticateSignal->Dispatch(result, _socialService->SocialId());
}

}  // namespace glitzway::social
