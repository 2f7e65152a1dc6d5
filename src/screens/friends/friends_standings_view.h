#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/views/game_view.h"
#include "engine/routines/coroutine.h"
#include "engine/ui/drawing/image.h"
#include "engine/ui/text/text.h"
#include "screens/friends/standings.h"

namespace glitzway::data {
class ProgressStateModel;
class RelationshipStateModel;
class SocialStateModel;
struct RelationshipsUpdateSignal;
struct SocialImageReadySignal;
struct SocialProgressUpdatedSignal;
}  // namespace glitzway::data
namespace glitzway::server {
class RemoteImageService;
}

namespace glitzway::screens {

/// One line of the standings: where the person stands, their picture, name and best score.
class FriendStandingRow : public engine::Behaviour {
public:
    void Describe(engine::Fields& fields) override;

    engine::Ref<engine::Text> rank;
    engine::Ref<engine::Image> picture;
    engine::Ref<engine::Text> playerName;
    engine::Ref<engine::Text> score;
    /// Shown on the player's own line.
    engine::Ref<engine::GameObject> highlight;
};

/// The friends panel's standings: the player and the friends by best score, highest first, each with a picture. Until
/// a friend is known the panel shows its invitation (`shownWithoutFriends`) instead. It follows every refresh of the
/// friends, shown or not, and of the player's own best and picture: a player switch brings the friends before the
/// player's own rows.
class FriendsStandingsView : public core::GameView {
public:
    static constexpr const char* kRowTemplate = "Map/FriendRow";
    static constexpr const char* kPlayerName = "You";
    /// As many as the panel has room for.
    static constexpr std::size_t kMostRows = 5;

    void Describe(engine::Fields& fields) override;
    void Inject(engine::Injector& inject) override;
    void Refresh();

private:
    void OnRegister() override;
    /// Each showing of the panel, since a run may have raised the player's best.
    void OnEnable() override;
    void AddListeners() override;
    /// The friends, or the player's own record, came from the server.
    void OnStandingsChanged();
    void OnPictureReady(const std::string& url);
    std::vector<Standing> CurrentStandings() const;
    engine::Coroutine LoadPicture(std::string url, engine::Ref<engine::Image> target);

    engine::Injected<data::RelationshipStateModel> _relationshipStateModel;
    engine::Injected<data::ProgressStateModel> _progressStateModel;
    engine::Injected<data::SocialStateModel> _socialStateModel;
    engine::Injected<data::RelationshipsUpdateSignal> _relationshipsUpdateSignal;
    engine::Injected<data::SocialProgressUpdatedSignal> _socialProgressUpdatedSignal;
    engine::Injected<data::SocialImageReadySignal> _socialImageReadySignal;
    engine::Injected<server::RemoteImageService> _remoteImageService;

    engine::Ref<engine::Transform> _rows;
    std::vector<engine::Ref<engine::GameObject>> _shownWithoutFriends;
    bool _registered = false;
};

}  // namespace glitzway::screens
