/*
 * Places the pictures of the player and the friends on the map, at the level each has reached.
 * Registration, a scene event and updates of the friends lead here; addresses and levels are read
 * from the models at once, and a coroutine per picture then downloads it and passes a sprite to
 * the displayer found on the same game object. The displayer does the placing, so this view keeps
 * no record of what it has shown.
 */
#include "screens/friends/social_map_view.h"

#include "data/profile/relationship_state_model.h"
#include "data/profile/social_state_model.h"
#include "engine/graphics/sprite.h"
#include "engine/net/web_request.h"
#include "screens/map/map_manager.h"
#include "server/images/remote_image_service.h"
#include "server/sync/i_sync_service.h"

namespace glitzway::screens {

void SocialMapView::Describe(engine::Fields& fields) {
    GameView::Describe(fields);
    fields.Handler("ShowImagesOnMap", this, &SocialMapView::ShowImagesOnMap);
}

void SocialMapView::Inject(engine::Injector& inject) {
    GameView::Inject(inject);
    inject(_remoteImageService, _socialStateModel, _relationshipStateModel, _relationshipsUpdateSignal);
    inject(_socialImageReadySignal, _syncService);
}

void SocialMapView::OnRegister() {
    GameView::OnRegister();
    // Looked up before the first pictures are requested. If it is missing, the error is logged and
    // downloads still run, but their results are dropped.
    _displayer = gameObject().GetComponent<IMapImagesDisplayer>();
    if (!_displayer) engine::LogError("Cannot find a behaviour implementing the map images displayer interface");
    ShowImagesOnMap();
}

void SocialMapView::AddListeners() {
    _relationshipsUpdateSignal->AddListener({this, &SocialMapView::OnRelationshipsUpdated});
    _socialImageReadySignal->AddListener({this, &SocialMapView::OnSocialImageReady});
}

// Must mirror `AddListeners`: a signal added there and not removed here would go on calling this
// view.
void SocialMapView::RemoveListeners() {
    _relationshipsUpdateSignal->RemoveListener({this, &SocialMapView::OnRelationshipsUpdated});
    _socialImageReadySignal->RemoveListener({this, &SocialMapView::OnSocialImageReady});
}

void SocialMapView::ShowImagesOnMap() {
    ShowPlayerImage();
    ShowFriendsImages();
}

void SocialMapView::ShowPlayerImage() {
    if (!_socialStateModel->HasProfileImage()) return;
    // The player's place is the sync service's highest progress, whereas a friend's comes from the
    // relationship data.
    StartCoroutine(ShowPicture(_socialStateModel->GetProfileImage().value, _syncService->GetMaxProgress()));
}

void SocialMapView::ShowFriendsImages() {
    std::vector<std::pair<std::string, int>> pictures;
    for (const std::string& id : _relationshipStateModel->GetFriendIds()) {
        // Address and level are copied as a pair, so a change to the friends during the downloads
        // cannot mix one friend's face with another's level.
        pictures.emplace_back(_relationshipStateModel->GetFriendImage(id),
                              _relationshipStateModel->GetFriendMaxLevel(id));
    }
    engine::LogWarning("MapPlayerView: Getting list of friends. Friend count {}", pictures.size());
    StartCoroutine(ShowFriends(std::move(pictures)));
}

engine::Coroutine SocialMapView::ShowFriends(std::vector<std::pair<std::string, int>> pictures) {
    engine::LogWarning("MapPlayerView: Showing image thumbnails of friends per level");
    // Starts a separate coroutine for each friend, so a slow download does not hold up the others.
    // `ShowPicture` takes its arguments by value, since this list ends with the coroutine while
    // the downloads go on.
    for (const auto& [url, level] : pictures) StartCoroutine(ShowPicture(url, level));
    co_return;
}

engine::Coroutine SocialMapView::ShowPicture(std::string url, int level) {
    if (url.empty()) co_return;
    const std::shared_ptr<engine::WebRequest> download = _remoteImageService->getCachedWWW(url);
    co_yield download;
    // A level of 0 or below has no place on the map, so that picture is loaded but not shown.
    if (download->texture() && level > 0 && _displayer) {
        _displayer->DisplayImageForLevel(level, engine::Sprite::Create(download->texture()));
    }
}

void SocialMapView::OnRelationshipsUpdated() {
    engine::LogInfo("MapView.OnRelationshipsUpdated triggered - Attempt to display friends images");
    ShowFriendsImages();
}

}  // namespace glitzway::screens
