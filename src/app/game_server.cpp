/*
 * Settles which server answers the game: a given address goes to the connection settings, while an
 * empty one has requests to the default address answered inside the process.
 */
#include "app/game_server.h"

#include <memory>

#include "engine/base/application.h"
#include "engine/base/statics.h"
#include "engine/base/time.h"
#include "engine/net/web.h"
#include "server/connection/connection_config.h"
#include "standin/server/game_server.h"
#include "standin/social/demo_social.h"

namespace glitzway::app {

void ChooseGameServer(const std::string& url) {
    standin::SetDemoPictureServer(url.empty() ? std::string(server::ConnectionConfig::kDefaultUrl) : url);
    if (!url.empty()) return server::ConnectionConfig::UseServer(url);

    auto standIn = std::make_shared<standin::GameServer>(engine::Application::dataFolder(), &engine::Time::utcNow);
    engine::Static<engine::Web>().Mount(
        std::string(server::ConnectionConfig::kDefaultUrl),
        [standIn](const engine::HttpRequest& request) { return standIn->Answer(request); });
}

}  // namespace glitzway::app
