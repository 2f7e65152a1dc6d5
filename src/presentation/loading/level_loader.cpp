#include "presentation/loading/level_loader.h"

#include <array>

#include "engine/base/log.h"
#include "engine/base/math.h"
#include "engine/base/random.h"
#include "engine/base/statics.h"
#include "engine/base/time.h"
#include "engine/resources/resources.h"
#include "engine/storage/preferences.h"
#include "presentation/transitions/scene_transition.h"
#include "util/preferences/launches.h"
#include "util/preferences/zefo_player_prefs.h"

namespace glitzway::presentation {

namespace {

constexpr std::array<std::string_view, 4> Tips{
    "Swipe down in the air to go down quickly",
    "If you stumble when the paparazzi are close, they'll catch you!",
    "Always ask for a piece of the gross, never the net!",
    "Run next to fans to increase your score multiplier!",
};
constexpr char kNeverShowRateUsKey[] = "neverShowRateUs";
constexpr char kLoadScene[] = "Load";
/// The bootstrap and "Load" come before it in the list of scenes.
constexpr unsigned kFirstTargetScene = 2;
constexpr int kPercentPerLoad = 50;
/// In seconds of real time. The loading screen fades in over the scene being left and out over the new one, so that a
/// change of scene is one continuous picture, however quick the loads, and no longer than it must be.
constexpr float kCoverSeconds = 0.1f, kUncoverSeconds = 0.2f, kTipFadeSeconds = 0.15f;
/// A tip of a dozen words, fully shown so long, can be read to its end.
constexpr float kTipReadSeconds = 2;
/// The fastest the percentage climbs, so that it counts up rather than jumps, yet reaches 100 in a quick change.
constexpr float kPercentPerSecond = 500;
/// A load that failed, as when the system is out of files for a while, is tried again after so long.
constexpr float kRetrySeconds = 1;
constexpr std::string_view kLoadFailed = "Loading failed. Trying again...";

struct LoaderEvents {
    engine::Event<> leavingForMap;
};

}  // namespace

void LevelLoader::LoadLevel() {
    LoadCustomScene("Game");
}

void LevelLoader::LoadMap() {
    LeavingForMap()();
    LoadCustomScene("Map");
}

void LevelLoader::LoadCustomScene(const std::string& sceneName) {
    CreateLoader();
    Loader->BeginSwitch(sceneName);
}

void LevelLoader::CreateLoader() {
    if (!Loader) engine::Instantiate(engine::Resources::LoadTemplate("Loader"));
}

engine::Event<>& LevelLoader::LeavingForMap() {
    return engine::Static<LoaderEvents>().leavingForMap;
}

void LevelLoader::Describe(engine::Fields& fields) {
    fields("loadingPanel", _loadingPanel);
    fields("cover", _cover);
    fields("tipFade", _tipFade);
    fields("tipPanel", _tipPanel);
    fields("tip", _tip);
    fields("progress", _progress);
}

void LevelLoader::Awake() {
    if (Loader) return engine::Destroy(gameObject());
    Loader = this;
    gameObject().SetPersistent(true);
    RateUsServiceFix();
    // Up from the first frame, the screen stands over the game's start-up. On the first launch it stays there until
    // its tip has been read, before the map loads, so that the map comes up in sight.
    if (!_loadingPanel.rootPanel->gameObject().activeSelf()) return;
    if (engine::Preferences::GetInt(util::kTimesLaunchedKey) > 1) return;
    _showsTip = true;
    ShowTip(Tips[engine::Random().Range(0, static_cast<int>(Tips.size()))]);
}

void LevelLoader::BeginSwitch(const std::string& sceneName) {
    // Each switch draws its tip, shown or not, but for one whose tip is already being read.
    if (!_showsTip) _tip->SetText(Tips[engine::Random().Range(0, static_cast<int>(Tips.size()))]);
    _toLoad = sceneName;
    // A switch from a scene covers it from nothing; one that starts over covers the screen from where it stands: at
    // once behind a screen already covered, as the opening scene's is, and again over a scene being uncovered.
    if (!_loadingPanel.rootPanel->gameObject().activeSelf()) _cover->SetAlpha(0);
    // A tip being read stays; word of a load that failed is no longer true.
    if (!_showsTip) _tipPanel->SetActive(false);
    _loadingPanel.Show();
    _cover->SetBlocksRaycasts(true);
    _shownPercent = 0;
    _progress->SetText("0%");
    if (_asyncOperation) engine::Scenes::Abandon(_asyncOperation);
    _asyncOperation = nullptr;
    _isTargerScene = false;
    _stage = Stage::Covering;
}

void LevelLoader::Update() {
    const float seconds = engine::Time::unscaledDeltaTime();
    if (_tipPanel->activeSelf()) {
        if (_tipFade->alpha() >= 1) _tipReadSeconds += seconds;
        _tipFade->SetAlpha(_tipFade->alpha() + seconds / kTipFadeSeconds);
    }
    switch (_stage) {
        case Stage::Idle: return;
        case Stage::Covering:
            _cover->SetAlpha(_cover->alpha() + seconds / kCoverSeconds);
            if (_cover->alpha() < 1 || (_showsTip && _tipReadSeconds < kTipReadSeconds)) return;
            // The scene left goes at the end of the frame that first covers it wholly, or once its tip has been read.
            _stage = Stage::Loading;
            LoadNext();
            return;
        case Stage::Loading: {
            if (!_asyncOperation) return;
            const int offset = _isTargerScene ? kPercentPerLoad : 0;
            ShowPercent(static_cast<float>(offset) + _asyncOperation->progress() * kPercentPerLoad, seconds);
            if (!_asyncOperation->isDone()) return;
            if (!_asyncOperation->succeeded()) {
                engine::LogWarning("Could not load the scene {}; trying again", _isTargerScene ? _toLoad : kLoadScene);
                _asyncOperation = nullptr;
                _showsTip = false;
                ShowTip(kLoadFailed);
                _retrySeconds = kRetrySeconds;
                _stage = Stage::Retrying;
                return;
            }
            // A failure told before is no longer true once a load has come through.
            if (!_showsTip) _tipPanel->SetActive(false);
            engine::Resources::UnloadUnusedAssets();
            // The target's notice, in the frame that loads it, moves on before this; a target before the first
            // scene of the game sends none.
            if (_isTargerScene) return Uncover();
            _isTargerScene = true;
            LoadNext();
            return;
        }
        case Stage::Retrying:
            if ((_retrySeconds -= seconds) > 0) return;
            _stage = Stage::Loading;
            LoadNext();
            return;
        case Stage::Uncovering:
            ShowPercent(100, seconds);
            _cover->SetAlpha(_cover->alpha() - seconds / kUncoverSeconds);
            if (_cover->alpha() > 0) return;
            _loadingPanel.Hide();
            _tipPanel->SetActive(false);
            _showsTip = false;
            _stage = Stage::Idle;
            return;
    }
}

void LevelLoader::Uncover() {
    _asyncOperation = nullptr;
    // The new scene takes the pointer while the screen uncovers it, from its first frame.
    _stage = Stage::Uncovering;
    _cover->SetBlocksRaycasts(false);
}

void LevelLoader::LoadNext() {
    _asyncOperation = engine::Scenes::Load(_isTargerScene ? std::string_view(_toLoad) : kLoadScene);
}

void LevelLoader::ShowTip(std::string_view text) {
    _tip->SetText(text);
    if (!_tipPanel->activeSelf()) _tipFade->SetAlpha(0);
    _tipPanel->SetActive(true);
    _tipReadSeconds = 0;
}

void LevelLoader::ShowPercent(float real, float seconds) {
    _shownPercent = engine::MoveTowards(_shownPercent, real, kPercentPerSecond * seconds);
    _progress->SetText(fmt::format("{}%", static_cast<int>(_shownPercent)));
}

void LevelLoader::OnLevelWasLoaded(int buildIndex) {
    if (_stage != Stage::Loading || static_cast<unsigned>(buildIndex) < kFirstTargetScene || !_isTargerScene) return;
    Uncover();
}

void LevelLoader::SetRateUsInt(int neverShow) {
    util::ZefoPlayerPrefs::SetValue(kNeverShowRateUsKey, neverShow);
    _neverShowRateUs = neverShow;
}

void LevelLoader::RateUsServiceFix() {
    SetRateUsInt(util::ZefoPlayerPrefs::GetValue(kNeverShowRateUsKey, 0));
}

void OpeningScene::Update() {
    if (engine::FindObjectOfType<SceneTransition>()) return;
    SetEnabled(false);
    LevelLoader::LoadMap();
}

}  // namespace glitzway::presentation
