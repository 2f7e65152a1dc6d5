#pragma once

#include <string>

#include "core/views/game_view.h"
#include "engine/routines/coroutine.h"

namespace glitzway::data {
class RelationshipStateModel;
class SocialStateModel;
struct RelationshipsUpdateSignal;
struct SocialImageReadySignal;
}  // namespace glitzway::data
namespace glitzway::server {
class ISyncService;
class RemoteImageService;
}  // namespace glitzway::server

namespace glitzway::screens {

class IMapImagesDisplayer;

/// Pins the player's picture and each friend's on the level that they have reached. It sits beside the map's
/// displayer, and shows the friends again whenever the server has refreshed them.
class SocialMapView : public core::GameView {
public:
    void Describe(engine::Fields& fields) override;
    void Inject(engine::Injector& inject) override;

    void ShowImagesOnMap();
    void ShowPlayerImage();
    void ShowFriendsImages();
    void OnRelationshipsUpdated();
    /// The player's picture shows at the next load of the map.
    void OnSocialImageReady(const std::string&) {}

private:
    void OnRegister() override;
    void AddListeners() override;
    void RemoveListeners() override;
    engine::Coroutine ShowFriends(std::vector<std::pair<std::string, int>> pictures);
    /// Nothing for an empty address, a failed download or level 0.
    engine::Coroutine ShowPicture(std::string url, int level);

    engine::Injected<server::RemoteImageService> _remoteImageService;
    engine::Injected<data::SocialStateModel> _socialStateModel;
    engine::Injected<data::RelationshipStateModel> _relationshipStateModel;
    engine::Injected<data::RelationshipsUpdateSignal> _relationshipsUpdateSignal;
    engine::Injected<data::SocialImageReadySignal> _socialImageReadySignal;
    engine::Injected<server::ISyncService> _syncService;
    engine::Ref<IMapImagesDisplayer> _displayer;
};

}  // namespace glitzway::screens
