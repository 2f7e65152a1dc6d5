/*
 * Raises fan, star and power-up events in a running level and checks the message cards that answer
 * them. A greeted fan's lane picks the left or right card, which slides in, stays for two seconds
 * and goes, unless a new fan takes it over or the third star clears it. The pause screen's row
 * draws on the same messages and pictures through TweetRecord. The last part runs at two screen
 * sizes and compares the cards' rectangles with those of the power-up bars.
 */
#include "screens/fans/fans_feed.h"

#include <gmock/gmock.h>

#include "engine/scene/game_object.h"
#include "engine/types/enum_names.h"
#include "engine/ui/ui_query.h"
#include "runner/events/core_event_manager.h"
#include "runner/events/game_event_manager.h"
#include "screens/config/fan_bonus_config_model.h"
#include "screens/hud/level_ui.h"
#include "support/fetch.h"
#include "support/game_test.h"

namespace glitzway::screens {
namespace {

using runner::Buff;
using runner::GameEventManager;
using runner::Lane;
using runner::PowerupType;
using testing::Contains;

class FansFeed : public tests::GameTest {
protected:
    void SetUp() override {
        // The order matters: the character has to be there before the level opens, and the canvas
        // instance is fetched once the level has run for 90 frames.
        ComeBackWithACharacter();
        OpenLevel(4);
        Play("step 90");
        canvas = TweetCanvas::instance();
        ASSERT_TRUE(canvas);
    }

    /// A fan greeted on that lane.
    void Greet(Lane lane, Buff::Avatar avatar) {
        // The fan exists just for the event and is destroyed right after it, so a card must take
        // what it needs from the fan while the event is being handled.
        engine::Ref<engine::GameObject> object = engine::GameObject::Create("Fan");
        engine::Ref<Buff> fan = object->AddComponent<Buff>();
        fan->SetLane(lane);
        fan->avatar = avatar;
        GameEventManager::Events->buffCollected(*fan);
        engine::Destroy(object);
    }

    static bool IsShown(const TwitterPanel& panel) { return panel.element.rootPanel->gameObject().activeSelf(); }
    static std::string Message(const TwitterPanel& panel) { return std::string(panel.contentText->text()); }
    // Throws if the configuration has no messages for the avatar, so it is meant for known names.
    std::vector<std::string> MessagesOf(std::string_view avatar) {
        return tests::Fetch<FanBonusConfigModel>()->messages().at(std::string(avatar));
    }

    engine::Ref<TweetCanvas> canvas;
};

TEST_F(FansFeed, AFanPostsOnTheSideOfTheirLaneForTwoSeconds) {
    struct Case {
        Lane lane;
        bool left;
    };
    // A fan without a lane counts as left, and the middle lane shares the right card, so the four
    // lanes fall evenly on the two sides.
    for (auto [lane, left] :
         {Case{Lane::NONE, true}, {Lane::LEFT, true}, {Lane::MIDDLE, false}, {Lane::RIGHT, false}}) {
        Greet(lane, Buff::Avatar::Hipster);
        TwitterPanel& posted = left ? canvas->leftTwitterPanel() : canvas->rightTwitterPanel();
        TwitterPanel& other = left ? canvas->rightTwitterPanel() : canvas->leftTwitterPanel();
        Play("step 30");
        EXPECT_TRUE(IsShown(posted)) << static_cast<int>(lane);
        EXPECT_FALSE(IsShown(other)) << static_cast<int>(lane);
        // The message is one of several for the avatar, so the check is that it belongs to the
        // list, not which one it is.
        EXPECT_THAT(MessagesOf("Hipster"), Contains(Message(posted)));
        EXPECT_EQ(posted.avatar->sprite(), TweetCanvas::PickAvatar(Buff::Avatar::Hipster));
        // 30 + 95 = 125 frames, about 2.08 s, just over the two seconds a card stays. The card is
        // then free for the next lane in the loop.
        Play("step 95");
        EXPECT_FALSE(IsShown(posted)) << "gone after two seconds of real time";
    }
}

TEST_F(FansFeed, ASecondFanOnTheSameSideTakesTheCardAndItsTimeAfresh) {
    Greet(Lane::LEFT, Buff::Avatar::Stache);
    Play("step 90");
    Greet(Lane::LEFT, Buff::Avatar::TeenGirl);
    EXPECT_THAT(MessagesOf("TeenGirl"), Contains(Message(canvas->leftTwitterPanel())));
    // Checked before any frame passes, while the card still stands at its starting point. A card
    // merely given new text would be at its place on screen.
    EXPECT_EQ(canvas->leftTwitterPanel().element.rootPanel->transform().position(),
              canvas->leftTwitterPanel().inactiveAnchore->position())
        << "it slides in again from out of sight";
    // Now 180 frames after the first fan but 90 after the second. Time counted from the first
    // would have ended at 120. The 40 frames that follow bring the second fan to 130, past the two
    // seconds.
    Play("step 90");
    EXPECT_TRUE(IsShown(canvas->leftTwitterPanel())) << "three seconds after the first fan";
    Play("step 40");
    EXPECT_FALSE(IsShown(canvas->leftTwitterPanel()));
}

TEST_F(FansFeed, TheThirdStarClearsBothCards) {
    Greet(Lane::LEFT, Buff::Avatar::Stache);
    Greet(Lane::RIGHT, Buff::Avatar::Stache);
    // The second star must leave the cards alone. The third hides them within the event itself, as
    // no frame is stepped before the check.
    GameEventManager::Events->objectiveStarReached(2);
    EXPECT_TRUE(IsShown(canvas->leftTwitterPanel()));
    GameEventManager::Events->objectiveStarReached(3);
    EXPECT_FALSE(IsShown(canvas->leftTwitterPanel()));
    EXPECT_FALSE(IsShown(canvas->rightTwitterPanel()));
}

TEST_F(FansFeed, ThePausesFanRowTweetsAtThePauseButtonAndAtATapUntilTheRunIsLeft) {
    Play("tap PauseButton\nstep 30");
    ASSERT_EQ(TweetRecord::Records().size(), 1u) << "the pause screen's row, awake once it has shown";
    const engine::Ref<TweetRecord> record = TweetRecord::Records().front();
    // True when the text occurs exactly once among the messages of the record's avatar and the
    // icon is that avatar's picture. The avatar is read anew on each call, so the check still
    // holds if a tap has brought another fan.
    const auto says = [&] {
        const std::vector<std::string> messages = MessagesOf(engine::EnumName(record->avatar));
        return std::ranges::count(messages, record->text->text()) == 1 &&
               record->icon->sprite() == TweetCanvas::PickAvatar(record->avatar);
    };
    EXPECT_TRUE(says());
    // Emptied so that the next check can pass only if the tap has written a new message; the old
    // one would satisfy it too.
    record->text->SetText("");
    Play("tap Fan\nstep 5");
    EXPECT_TRUE(says()) << "a tap on the card";

    runner::CoreEventManager::Events->levelUnload();
    // Leaving the run empties the static list, so no row of this run is carried into the next.
    EXPECT_TRUE(TweetRecord::Records().empty());
}

TEST_F(FansFeed, FanNamesCarryAHandleAndUnknownAvatarsSayNothing) {
    const std::string name = TweetCanvas::GetRandomFanName(Buff::Avatar::Stache);
    // A display name of letters and spaces, then the handle in lower case inside a colour tag.
    EXPECT_THAT(name, testing::MatchesRegex("[A-Za-z ]+ <color=#4A4A4AFF>@[a-z]+</color>"));
    // A number that names no avatar. The look-ups answer with an empty string and a null picture,
    // where a plain at() on the message map would throw.
    const auto unknown = static_cast<Buff::Avatar>(7);
    EXPECT_EQ(TweetCanvas::GetRandomFanMessage(unknown), "");
    EXPECT_EQ(TweetCanvas::PickAvatar(unknown), nullptr);
}

// The comparisons are strict, so rectangles that merely touch do not overlap: spans of 0 to 10 and
// 10 to 20 are apart.
bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.min().x < b.max().x && b.min().x < a.max().x && a.min().y < b.max().y && b.min().y < a.max().y;
}

class FansFeedBesideTheHud : public FansFeed, public testing::WithParamInterface<engine::PixelSize> {
protected:
    void SetUp() override {
        // The size must be set before the base SetUp, which starts the game with these options.
        options.size = GetParam();
        FansFeed::SetUp();
    }
};

TEST_P(FansFeedBesideTheHud, ACardAndEveryPowerupBarKeepToPlacesOfTheirOwn) {
    runner::CoreEventManager& core = *runner::CoreEventManager::Events;
    // Every bar is started, so that the row of bars is at its fullest while both cards are out.
    for (PowerupType type : {PowerupType::BUBBLE, PowerupType::MAGNET, PowerupType::SHOES, PowerupType::DOUBLE_STARS,
                             PowerupType::SUPER_COSTUME, PowerupType::FAME_BOOST})
        core.powerupCollected(type);
    Greet(Lane::LEFT, Buff::Avatar::Stache);
    Greet(Lane::RIGHT, Buff::Avatar::Hipster);
    const engine::Transform& bars = *LevelUI::instance()->transform().Find("Powerups");
    // Counts the pairs of card and bar that were really compared. Hidden ones are skipped, so
    // without this count the test would pass even if nothing had ever been on screen.
    int seen = 0;
    // From the cards' slide in to their slide out, while all six bars run.
    for (int frame = 0; frame < 120; frame += 4) {
        // 30 rounds of 4 frames make 120 frames, the two seconds of a card, so the sliding
        // positions are compared as well as the resting one.
        Play("step 4");
        for (const TwitterPanel* panel : {&canvas->leftTwitterPanel(), &canvas->rightTwitterPanel()}) {
            const std::optional<engine::Rect> card = engine::ScreenRectOf(panel->element.rootPanel->gameObject());
            if (!card) continue;
            for (const engine::Transform* bar : bars.children()) {
                const std::optional<engine::Rect> shown = engine::ScreenRectOf(bar->gameObject());
                if (!shown) continue;
                ++seen;
                EXPECT_FALSE(Overlap(*card, *shown)) << bar->gameObject().name() << " lies over the card of \""
                                                     << Message(*panel) << "\", frame " << frame;
            }
        }
    }
    EXPECT_GT(seen, 0) << "the cards and the bars showed together";
}

INSTANTIATE_TEST_SUITE_P(Screens, FansFeedBesideTheHud,
                         testing::Values(engine::PixelSize{540, 960}, engine::PixelSize{1080, 1920}),
                         [](const testing::TestParamInfo<engine::PixelSize>& size) {
                             // Builds names such as At540x960, which hold letters and digits
                             // alone, as GoogleTest requires of parameter names.
                             return fmt::format("At{}x{}", size.param.x, size.param.y);
                         });

}  // namespace
}  // namespace glitzway::screens
