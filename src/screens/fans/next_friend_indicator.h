#pragma once

#include <memory>
#include <vector>

#include "core/views/game_view.h"
#include "data/profile/relationship_state_model.h"
#include "data/profile/social_state_model.h"
#include "engine/graphics/sprite.h"
#include "engine/ui/drawing/image.h"
#include "engine/ui/text/text.h"
#include "presentation/panels/panel.h"
#include "screens/widgets/friend_score_data.h"

namespace glitzway::server {
class RemoteImageService;
}
namespace glitzway::social {
class ISocialNetworkService;
}

namespace glitzway::screens {

/// The friend whose best score on this level the run is about to beat, and the points still missing. Targets go from
/// the lowest score up; the player's own best is one of them. Past the highest, it shows the player's picture and the
/// live score. Only a player logged in to the social network sees it, and only while running.
class NextFriendIndicator : public core::GameView {
public:
    /// One friend, their score and picture.
    struct Entry : FriendScoreData {
        /// Empty for the player's own entry.
        std::optional<data::RelationshipStateData> data;
    };

    void Describe(engine::Fields& fields) override;
    void Inject(engine::Injector& inject) override;
    void Start() override;

    /// Builds the targets once the run has its level; before that it only hides.
    void OnGameInitialized();
    void OnRunStart();
    void OnScoreIncreased(float amount);
    void OnScoreIncreasedTop(float amount);

    /// Shown only when logged in and a target is left.
    void Show();
    void Hide();

    const std::vector<Entry>& friendScoreData() const { return _friendScoreData; }
    /// The target's place in `friendScoreData`; -1 once all are passed.
    int currentIndex() const { return _currentIndex; }
    bool isShowing() const { return _indicator.rootPanel && _indicator.rootPanel->gameObject().activeSelf(); }

protected:
    void OnRegister() override;

private:
    void Build();
    void SetScoreHandler(void (NextFriendIndicator::*handler)(float));
    void ShowTarget();
    engine::Coroutine LoadPictures(std::vector<std::string> urls);

    engine::Injected<data::RelationshipScoreStateModel> _scoreModel;
    engine::Injected<data::RelationshipStateModel> _relationshipModel;
    engine::Injected<social::ISocialNetworkService> _socialNetwork;
    engine::Injected<server::RemoteImageService> _remoteImageService;
    engine::Injected<data::SocialStateModel> _socialStateModel;

    presentation::Panel _indicator;
    engine::Ref<engine::Text> _scoreText;
    engine::Ref<engine::Image> _image;
    std::shared_ptr<engine::Sprite> _placeholder;

    std::vector<Entry> _friendScoreData;
    Entry _myData;
    int _currentIndex = 0;
    bool _built = false;
    void (NextFriendIndicator::*_scoreHandler)(float) = nullptr;
};

}  // namespace glitzway::screens
