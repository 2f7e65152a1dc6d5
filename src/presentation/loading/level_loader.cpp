#include "presentation/loading/level_loader.h"

#include <array>

#include "engine/base/math.h"
#include "engine/base/random.h"
#include "engine/base/statics.h"
#include "engine/base/time.h"
#include "engine/resources/resources.h"
#include "presentation/transitions/scene_transition.h"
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
/// The bootstrap and "Load" come before it in the list of scenes.
constexpr unsigned kFirstTargetScene = 2;
constexpr int kPercentPerLoad = 50;
/// In seconds of real time. The loading screen fades in over the scene being left and out over the new one, so that a
/// change of scene is one continuous picture, however quick the loads.
constexpr float kCoverSeconds = 0.15f, kUncoverSeconds = 0.3f;
/// However quick the loads, the screen stays covered so long, to be seen as a screen of its own and not a flicker.
constexpr float kLeastCoveredSeconds = 0.2f;
/// The fastest the percentage climbs, so that it counts up rather than jumps: about as long as the screen stays.
constexpr float kPercentPerSecond = 300;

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
}

void LevelLoader::BeginSwitch(const std::string& sceneName) {
    _tip->SetText(Tips[engine::Random().Range(0, static_cast<int>(Tips.size()))]);
    // Over a screen covered already, as the opening scene's is, the tip fades in by itself.
    if (!_tipPanel->activeSelf()) _tipFade->SetAlpha(0);
    _tipPanel->SetActive(true);
    _toLoad = sceneName;
    // A switch from a scene covers it from nothing; one that starts over covers the screen from where it stands: at
    // once behind a screen already covered, as the opening scene's is, and again over a scene being uncovered.
    if (_stage == Stage::Idle && !_loadingPanel.rootPanel->gameObject().activeSelf()) _cover->SetAlpha(0);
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
    if (_stage != Stage::Idle) _tipFade->SetAlpha(_tipFade->alpha() + seconds / kCoverSeconds);
    switch (_stage) {
        case Stage::Idle: return;
        case Stage::Covering:
            _cover->SetAlpha(_cover->alpha() + seconds / kCoverSeconds);
            if (_cover->alpha() < 1) return;
            _stage = Stage::Loading;
            _coveredSeconds = 0;
            _asyncOperation = engine::Scenes::LoadAsync("Load");
            return;
        case Stage::Loading: {
            _coveredSeconds += seconds;
            if (!_asyncOperation) return;
            const int offset = _isTargerScene ? kPercentPerLoad : 0;
            ShowPercent(static_cast<float>(offset) + _asyncOperation->progress() * kPercentPerLoad, seconds);
            if (!_asyncOperation->isDone()) return;
            engine::Resources::UnloadUnusedAssets();
            _asyncOperation = std::exchange(_isTargerScene, true) ? nullptr : engine::Scenes::LoadAsync(_toLoad);
            return;
        }
        case Stage::Holding:
            ShowPercent(100, seconds);
            if ((_coveredSeconds += seconds) < kLeastCoveredSeconds) return;
            // The new scene takes the pointer while the screen uncovers it.
            _stage = Stage::Uncovering;
            _cover->SetBlocksRaycasts(false);
            return;
        case Stage::Uncovering:
            ShowPercent(100, seconds);
            _cover->SetAlpha(_cover->alpha() - seconds / kUncoverSeconds);
            if (_cover->alpha() > 0) return;
            _loadingPanel.Hide();
            _stage = Stage::Idle;
            return;
    }
}

void LevelLoader::ShowPercent(float real, float seconds) {
    _shownPercent = engine::MoveTowards(_shownPercent, real, kPercentPerSecond * seconds);
    _progress->SetText(fmt::format("{}%", static_cast<int>(_shownPercent)));
}

void LevelLoader::OnLevelWasLoaded(int buildIndex) {
    if (_stage != Stage::Loading || static_cast<unsigned>(buildIndex) < kFirstTargetScene || !_isTargerScene) return;
    _stage = Stage::Holding;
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
