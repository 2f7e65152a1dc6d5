/*
 * Turns the scores of the player's friends on the current level into a ladder of targets and walks
 * up it as the run's score grows. Building gathers friends and scores, adds the player's own best,
 * sorts the list from high to low and starts loading pictures in that same order. Each run start
 * puts the target back on the last, lowest entry; score events then move the index towards 0 and
 * finally to -1. One of two score handlers is subscribed at a time: one counts down to a target,
 * the other shows the live score once none is left.
 */
#include "screens/fans/next_friend_indicator.h"

#include <algorithm>
#include <exception>

#include "engine/base/math.h"
#include "engine/net/web_request.h"
#include "runner/events/core_event_manager.h"
#include "runner/runtime/game_runtime.h"
#include "screens/shop/format_utility.h"
#include "server/images/remote_image_service.h"
#include "social/network/i_social_network_service.h"

namespace glitzway::screens {
namespace {

using runner::CoreEventManager;
using runner::GameRuntime;

/// A picture this narrow is a failed download's stand-in, not a face.
constexpr int kNarrowestPicture = 10;
constexpr float kPerCent = 100;

/// Whole points, with 0 as nothing at all.
std::string Points(int points) {
    return points == 0 ? "" : FormatUtility::GetCommaFormatedPrice(points);
}

}  // namespace

void NextFriendIndicator::Describe(engine::Fields& fields) {
    fields("indicator", _indicator);
    fields("scoreText", _scoreText);
    fields("image", _image);
    fields("placeholder", _placeholder);
}

void NextFriendIndicator::Inject(engine::Injector& inject) {
    GameView::Inject(inject);
    inject(_scoreModel, _relationshipModel, _socialNetwork, _remoteImageService, _socialStateModel);
}

// Registration and start both try to build, since the level may not be known at the first of them;
// `_built` turns the later call into a no-op once a build has gone ahead.
void NextFriendIndicator::OnRegister() {
    GameView::OnRegister();
    OnGameInitialized();
}

void NextFriendIndicator::Start() {
    GameView::Start();
    OnGameInitialized();
}

void NextFriendIndicator::OnGameInitialized() {
    if (_built) return;
    if (!GameRuntime::Runtime || GameRuntime::Runtime->currentLevelConfig().id.empty()) return Hide();
    try {
        Build();
    } catch (const std::exception& failure) {
        Hide();
        logger->LogError(Tag(), failure.what());
    }
}

void NextFriendIndicator::Build() {
    logger->Log(Tag(), "NextFriendIndicator setting up");
    // A logged-out player leaves `_built` unset, so a later call can still build after a login.
    if (!_socialNetwork->IsLoggedIn()) {
        _image->gameObject().SetActive(false);
        return Hide();
    }
    logger->Log(Tag(), "NextFriendIndicator logged in, gathering friends");
    _built = true;

    _friendScoreData.clear();
    for (data::RelationshipStateData& friendData : _relationshipModel->GetAllSharedState()) {
        Entry entry;
        entry.data = std::move(friendData);
        _friendScoreData.push_back(std::move(entry));
    }
    const GameRuntime& runtime = *GameRuntime::Runtime;
    // A level without stored scores counts as an empty list, which leaves the player's own best as
    // the sole target.
    const std::vector<data::ScoreData> scores =
        _scoreModel->GetScores(runtime.currentLevelConfig().id).value_or(std::vector<data::ScoreData>{});
    for (const data::ScoreData& score : scores) {
        auto holder = std::ranges::find_if(_friendScoreData, [&](const Entry& entry) {
            // A score of -1 marks an entry that has none yet. Since a filled entry no longer
            // matches, the first score found for a friend is kept and further ones for the same id
            // are passed over.
            return entry.score == -1 && entry.data->id == score.playerId;
        });
        if (holder != _friendScoreData.end()) holder->score = score.score;
    }
    // Friends who have not played this level are no targets.
    std::erase_if(_friendScoreData, [](const Entry& entry) { return entry.score == -1; });
    for (Entry& entry : _friendScoreData) {
        entry.sprite = _placeholder;
        entry.url = _relationshipModel->GetFriendImage(entry.data->id);
    }

    // The player's entry is the one without `data`, which is how the picture loader recognises it
    // later.
    _myData = Entry{};
    _myData.score = runtime.highScore();
    _myData.sprite = _placeholder;
    _myData.url = _socialStateModel->GetProfileImage().value;
    _friendScoreData.push_back(_myData);
    // Scores of 500 and 900 with an own best of 700 give 900, 700, 500, and the run starts at
    // index 2, the 500. The sort is stable and the player was added last, so on a tie the player's
    // own best comes after the friend's and is met first.
    std::ranges::stable_sort(_friendScoreData, std::ranges::greater{}, &Entry::score);

    std::vector<std::string> urls;
    // The addresses are copied after the sort, so that address i belongs to entry i. Reordering
    // the list while pictures load would give faces to the wrong people.
    for (const Entry& entry : _friendScoreData) urls.push_back(entry.url);
    StartCoroutine(LoadPictures(std::move(urls)), "LoadPictures");

    _currentIndex = static_cast<int>(_friendScoreData.size()) - 1;
    if (_friendScoreData.empty()) return Hide();
    SetScoreHandler(&NextFriendIndicator::OnScoreIncreased);
    // Removing first keeps one subscription if this object was already listening.
    CoreEventManager::Events->runStart -= {this, &NextFriendIndicator::OnRunStart};
    CoreEventManager::Events->runStart += {this, &NextFriendIndicator::OnRunStart};
}

void NextFriendIndicator::OnRunStart() {
    _currentIndex = static_cast<int>(_friendScoreData.size()) - 1;
    if (_currentIndex >= 0) {
        _image->SetSprite(_friendScoreData[_currentIndex].sprite);
        SetScoreHandler(&NextFriendIndicator::OnScoreIncreased);
    } else {
        SetScoreHandler(&NextFriendIndicator::OnScoreIncreasedTop);
    }
}

// The amount is ignored; the missing points come from the run's total. With targets 900, 700 and
// 500 and a score that jumps to 950, three score events are needed to reach -1. On an event that
// passes a target the label is blank, as 0 missing points print as nothing.
void NextFriendIndicator::OnScoreIncreased(float) {
    if (_currentIndex < 0) return;
    const int runScore = GameRuntime::Runtime->Score();
    int missing = _friendScoreData[_currentIndex].score - runScore;
    if (missing <= 0) {
        missing = 0;
        // One target a score event, however many the score has passed.
        --_currentIndex;
        if (_currentIndex >= 0) {
            _image->SetSprite(_friendScoreData[_currentIndex].sprite);
        } else {
            _image->SetSprite(_myData.sprite);
            SetScoreHandler(&NextFriendIndicator::OnScoreIncreasedTop);
        }
    }
    _scoreText->SetText(Points(missing));
}

void NextFriendIndicator::OnScoreIncreasedTop(float) {
    _scoreText->SetText(Points(GameRuntime::Runtime->Score()));
}

// Unsubscribes the handler in use before storing the new one, so both can never write the label on
// the same event. Change `_scoreHandler` through here only, or the old subscription can no longer
// be found.
void NextFriendIndicator::SetScoreHandler(void (NextFriendIndicator::*handler)(float)) {
    engine::Event<float>& scoreIncreased = CoreEventManager::Events->scoreIncreased;
    if (_scoreHandler) scoreIncreased -= {this, _scoreHandler};
    _scoreHandler = handler;
    if (_scoreHandler) scoreIncreased += {this, _scoreHandler};
}

void NextFriendIndicator::Show() {
    if (_socialNetwork->IsLoggedIn() && _currentIndex != -1) _indicator.Show();
}

void NextFriendIndicator::Hide() {
    _indicator.Hide();
}

// Loads one picture after another. The list is read again after each wait, and the index is
// checked against its present size before use.
engine::Coroutine NextFriendIndicator::LoadPictures(std::vector<std::string> urls) {
    for (std::size_t i = 0; i < urls.size(); ++i) {
        std::shared_ptr<engine::WebRequest> request = _remoteImageService->getCachedWWW(urls[i]);
        logger->Log(Tag(), fmt::format("NextFriendIndicator loading {}", urls[i]));
        co_yield request;
        logger->Log(Tag(), fmt::format("NextFriendIndicator loaded {} ({:.0f}%)", urls[i],
                                       kPerCent * static_cast<float>(i + 1) / static_cast<float>(urls.size())));
        std::shared_ptr<engine::Texture> texture = request->texture();
        if (!texture || texture->width() <= kNarrowestPicture || i >= _friendScoreData.size()) continue;
        Entry& entry = _friendScoreData[i];
        entry.sprite = engine::Sprite::Create(texture);
        // The list holds a copy of the player's entry, so the new sprite must also go into
        // `_myData`, which supplies the picture once all targets are passed.
        if (!entry.data) _myData.sprite = entry.sprite;
        // The loaded picture may be the current target's, so the shown image is set again from the
        // list.
        if (_currentIndex >= 0) _image->SetSprite(_friendScoreData[_currentIndex].sprite);
    }
}

}  // namespace glitzway::screens
