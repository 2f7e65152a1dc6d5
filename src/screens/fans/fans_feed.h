#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/views/game_view.h"
#include "engine/base/random.h"
#include "engine/graphics/sprite.h"
#include "engine/ui/drawing/image.h"
#include "engine/ui/text/text.h"
#include "runner/world/pickup.h"
#include "screens/widgets/slide_element.h"

namespace glitzway::screens {

class FanBonusConfigModel;

/// A fan's message on a card that slides in from one side of the run, stays `duration` seconds of real time and
/// slides out again. The HUD steps it.
class TwitterPanel : public SlideElement {
public:
    engine::Ref<engine::Image> avatar;
    /// The fan's name; the feed leaves it as the layout has it.
    engine::Ref<engine::Text> userText;
    engine::Ref<engine::Text> contentText;
    float duration = 2;

    void Describe(engine::Fields& fields);

    using SlideElement::Activate;
    /// Fills the card and starts its time again; the slide itself begins with `Activate`.
    void Activate(std::shared_ptr<engine::Sprite> avatarSprite, const std::string& message);
    float timer() const { return _timer; }

protected:
    /// Answers true once the time is up and the card is out of sight.
    bool Step() override;

private:
    float _timer = 0;
};

/// The fans' feed of a run: each fan the runner greets posts a message, on the left card for the left lane and on
/// the right one for the others. The third star clears both.
class TweetCanvas : public core::GameView {
public:
    /// The live canvas; empty outside a run.
    static engine::Ref<TweetCanvas> instance();

    void Describe(engine::Fields& fields) override;
    void Inject(engine::Injector& inject) override;
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void OnBuffCollected(runner::Buff& buff);
    void OnStarReached(int star);

    /// Empty when the configuration has no messages for that avatar.
    static std::string GetRandomFanMessage(runner::Buff::Avatar avatar);
    /// A name and its handle, as "Name <color=#4A4A4AFF>@name</color>"; empty without names for the avatar.
    static std::string GetRandomFanName(runner::Buff::Avatar avatar);
    static std::shared_ptr<engine::Sprite> PickAvatar(runner::Buff::Avatar avatar);

    TwitterPanel& leftTwitterPanel() { return _leftTwitterPanel; }
    TwitterPanel& rightTwitterPanel() { return _rightTwitterPanel; }

private:
    static std::string RandomEntry(const std::map<std::string, std::vector<std::string>>& lists,
                                   runner::Buff::Avatar avatar);

    engine::Injected<FanBonusConfigModel> _fanBonus;
    TwitterPanel _leftTwitterPanel, _rightTwitterPanel;
    std::shared_ptr<engine::Sprite> _stacheAvatar, _teenAvatar, _hipsterAvatar;
    /// The feed's draws must not change the run's.
    engine::RandomStream _random{29};
};

/// A fixed row of the feed, such as a card on a loading screen, that scene events fill with a random fan's message.
/// Every live row is listed until the run's scene is left.
class TweetRecord : public engine::Behaviour {
public:
    static const std::vector<engine::Ref<TweetRecord>>& Records();
    static void UpdateTweets();
    static void OnLevelUnload();

    void Describe(engine::Fields& fields) override;
    void Awake() override;
    void Start() override;

    void PickRandomAvatarAndTweet();
    void UpdateAllTweets();

    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> text;
    runner::Buff::Avatar avatar = runner::Buff::Avatar::TeenGirl;
};

}  // namespace glitzway::screens
