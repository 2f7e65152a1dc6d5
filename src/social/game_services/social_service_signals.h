#pragma once

#include <string>

#include "engine/events/signal.h"

namespace glitzway::social {

/// Whether the player is signed in to the games service, and as whom.
struct SocialServiceAuthenticateSignal : engine::Signal<bool, std::string> {};
struct RequestShowAchievementsSignal : engine::Signal<> {};
struct RequestShowLeaderboardSignal : engine::Signal<> {};
struct ReportSocialProgressSignal : engine::Signal<> {};

}  // namespace glitzway::social
