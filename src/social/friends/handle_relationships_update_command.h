#pragma once

#include "core/views/game_command.h"

namespace glitzway::server {
class RemoteImageService;
}

namespace glitzway::data {
class RelationshipStateModel;
}

namespace glitzway::social {

/// Fetches the friends' pictures into the device's cache as soon as the friend list changes, for the map to find.
class HandleRelationshipsUpdateCommand : public core::GameCommand {
public:
    void Inject(engine::Injector& inject) override;
    void Execute() override;

private:
    engine::Injected<server::RemoteImageService> _remoteImageService;
    engine::Injected<data::RelationshipStateModel> _relationshipStateModel;
};

}  // namespace glitzway::social
