/*
 * Walks the friend ids and asks for a cached download of each picture, without waiting for any of
 * them or looking at the results.
 */
#include "social/friends/handle_relationships_update_command.h"

#include "data/profile/relationship_state_model.h"
#include "server/images/remote_image_service.h"

namespace glitzway::social {

void HandleRelationshipsUpdateCommand::Inject(engine::Injector& inject) {
    GameCommand::Inject(inject);
    inject(_remoteImageService, _relationshipStateModel);
}

void HandleRelationshipsUpdateCommand::Execute() {
    engine::LogInfo("HandleRelationshipsUpdageCommand.Execute - Updating all images");
    for (const std::string& id : _relationshipStateModel->GetFriendIds()) {
        const std::string url = _relationshipStateModel->GetFriendImage(id);
        // A friend without a picture has an empty address; skipping it avoids a pointless request
        // and lets the loop go on to the next friend.
        if (url.empty()) continue;
        engine::LogInfo("HandleRelationshipsUpdateCommand - Adding image to cache...");
        // The transfer runs by itself, and fills the cache.
        _remoteImageService->getCachedWWW(url);
    }
}

}  // namespace glitzway::social
