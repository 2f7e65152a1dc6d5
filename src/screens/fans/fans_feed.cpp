/*
 * Shows fans' messages during a run on two sliding cards and on any number of fixed rows. A
 * collected buff reaches the canvas, which picks a side, fills that card and hands it to the HUD;
 * from then on the card counts down its own time as it is stepped. Rows are filled on request
 * instead and borrow their sprites and messages from the canvas through its static functions.
 * Canvas and rows find each other through one shared static, so the canvas has to be awake before
 * a row can be filled.
 */
#include "screens/fans/fans_feed.h"

#include <algorithm>

#include "engine/base/statics.h"
#include "engine/base/text.h"
#include "engine/base/time.h"
#include "engine/types/enum_names.h"
#include "runner/events/core_event_manager.h"
#include "runner/events/game_event_manager.h"
#include "screens/config/fan_bonus_config_model.h"
#include "screens/hud/level_ui.h"

namespace glitzway::screens {
namespace {

using runner::Buff;
using runner::CoreEventManager;
using runner::GameEventManager;
using runner::Lane;

constexpr int kLastStar = 3;

// Shared state of the feed: the canvas that woke last, and the rows listed since the last level
// unload.
struct FeedStatics {
    engine::Ref<TweetCanvas> canvas;
    std::vector<engine::Ref<TweetRecord>> records;
};

FeedStatics& Feed() {
    return engine::Static<FeedStatics>();
}

}  // namespace

void TwitterPanel::Describe(engine::Fields& fields) {
    SlideElement::Describe(fields);
    fields("avatar", avatar);
    fields("userText", userText);
    fields("contentText", contentText);
    fields("duration", duration);
}

// The timer is set before the base class starts the slide, so a card that is used again while
// still showing gets its full duration and not what the last message left over.
void TwitterPanel::Activate(std::shared_ptr<engine::Sprite> avatarSprite, const std::string& message) {
    avatar->SetSprite(std::move(avatarSprite));
    contentText->SetText(message);
    _timer = duration;
    SlideElement::Activate();
}

// Counts in unscaled time, so slowing or pausing the game's clock does not hold a card on screen.
// With a duration of 2 and steps of 0.5 seconds, three steps answer false; the fourth brings the
// timer to 0, hides the card and answers true.
bool TwitterPanel::Step() {
    SlideElement::Step();
    _timer -= engine::Time::unscaledDeltaTime();
    if (_timer > 0) return false;
    Hide();
    return true;
}

engine::Ref<TweetCanvas> TweetCanvas::instance() {
    return Feed().canvas;
}

void TweetCanvas::Describe(engine::Fields& fields) {
    fields("leftTwitterPanel", _leftTwitterPanel);
    fields("rightTwitterPanel", _rightTwitterPanel);
    fields("stacheAvatar", _stacheAvatar);
    fields("teenAvatar", _teenAvatar);
    fields("hipsterAvatar", _hipsterAvatar);
}

void TweetCanvas::Inject(engine::Injector& inject) {
    GameView::Inject(inject);
    inject(_fanBonus);
}

void TweetCanvas::Awake() {
    GameView::Awake();
    Feed().canvas = this;
}

void TweetCanvas::Start() {
    GameView::Start();
    GameEventManager& game = *GameEventManager::Events;
    game.buffCollected += {this, &TweetCanvas::OnBuffCollected};
    game.objectiveStarReached += {this, &TweetCanvas::OnStarReached};
}

void TweetCanvas::OnDestroy() {
    // Clears the shared reference only if it still points here. When a new canvas wakes before the
    // old one is destroyed, the new one stays registered.
    if (Feed().canvas.get() == this) Feed().canvas = nullptr;
    GameView::OnDestroy();
}

void TweetCanvas::OnBuffCollected(Buff& buff) {
    // Lanes that order before MIDDLE go left; MIDDLE itself and those after it go right.
    TwitterPanel& panel = buff.lane() < Lane::MIDDLE ? _leftTwitterPanel : _rightTwitterPanel;
    panel.Activate(PickAvatar(buff.avatar), GetRandomFanMessage(buff.avatar));
    // From out of sight, so that a second fan on the same side slides in again.
    panel.Hide();
    if (engine::Ref<LevelUI> hud = LevelUI::instance()) hud->Activate(panel);
}

void TweetCanvas::OnStarReached(int star) {
    // Earlier stars leave the cards alone.
    if (star != kLastStar) return;
    _leftTwitterPanel.Deactivate();
    _rightTwitterPanel.Deactivate();
}

// Lists are keyed by the avatar's enum name, so renaming an enumerator also needs the
// configuration's keys changed. A missing key or an empty list gives an empty string before any
// number is drawn.
std::string TweetCanvas::RandomEntry(const std::map<std::string, std::vector<std::string>>& lists,
                                     Buff::Avatar avatar) {
    const auto list = lists.find(std::string(engine::EnumName(avatar)));
    if (list == lists.end() || list->second.empty()) return "";
    TweetCanvas& canvas = *instance();
    return list->second[canvas._random.Range(0, static_cast<int>(list->second.size()))];
}

// Needs a live canvas, because the lists are read through it.
std::string TweetCanvas::GetRandomFanMessage(Buff::Avatar avatar) {
    return RandomEntry(instance()->_fanBonus->messages(), avatar);
}

std::string TweetCanvas::GetRandomFanName(Buff::Avatar avatar) {
    const std::string name = RandomEntry(instance()->_fanBonus->usernames(), avatar);
    if (name.empty()) return "";
    // The handle is the name in lower case without its spaces: "Ann Lee" becomes "Ann Lee"
    // followed by "@annlee" in the colour tag.
    return fmt::format("{} <color=#4A4A4AFF>@{}</color>", name, engine::ReplaceAll(engine::ToLower(name), " ", ""));
}

std::shared_ptr<engine::Sprite> TweetCanvas::PickAvatar(Buff::Avatar avatar) {
    const TweetCanvas& canvas = *instance();
    switch (avatar) {
        case Buff::Avatar::Stache: return canvas._stacheAvatar;
        case Buff::Avatar::TeenGirl: return canvas._teenAvatar;
        case Buff::Avatar::Hipster: return canvas._hipsterAvatar;
    }
    return nullptr;
}

const std::vector<engine::Ref<TweetRecord>>& TweetRecord::Records() {
    // Rows that were destroyed leave empty references behind. They are dropped here, on reading,
    // so callers can use the entries without checking them.
    std::erase_if(Feed().records, [](const engine::Ref<TweetRecord>& record) { return !record; });
    return Feed().records;
}

void TweetRecord::UpdateTweets() {
    for (engine::Ref<TweetRecord> record : Records()) record->PickRandomAvatarAndTweet();
}

void TweetRecord::OnLevelUnload() {
    Feed().records.clear();
}

void TweetRecord::Describe(engine::Fields& fields) {
    fields("icon", icon);
    fields("text", text);
    fields("avatar", avatar);
    fields.Handler("PickRandomAvatarAndTweet", this, &TweetRecord::PickRandomAvatarAndTweet);
    // Any row can pass a scene's call on to every row.
    fields.Handler("UpdateTweets", this, &TweetRecord::UpdateAllTweets);
}

void TweetRecord::UpdateAllTweets() {
    UpdateTweets();
}

void TweetRecord::Awake() {
    Feed().records.emplace_back(this);
}

void TweetRecord::Start() {
    CoreEventManager& core = *CoreEventManager::Events;
    // The handler is static and so the same for all rows. Removing it before adding it keeps a
    // single subscription however many rows start.
    core.levelUnload -= &TweetRecord::OnLevelUnload;
    core.levelUnload += &TweetRecord::OnLevelUnload;
}

void TweetRecord::PickRandomAvatarAndTweet() {
    // Without a canvas there are no sprites or messages to take, so the row keeps its present
    // content.
    if (!TweetCanvas::instance()) return;
    static constexpr Buff::Avatar kAvatars[] = {Buff::Avatar::Stache, Buff::Avatar::TeenGirl, Buff::Avatar::Hipster};
    // The avatar is drawn once and kept, so that picture and message belong to the same kind of
    // fan.
    avatar = kAvatars[engine::Random().Range(0, 3)];
    icon->SetSprite(TweetCanvas::PickAvatar(avatar));
    text->SetText(TweetCanvas::GetRandomFanMessage(avatar));
}

}  // namespace glitzway::screens
