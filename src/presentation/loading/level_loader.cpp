#include "presentation/loading/level_loader.h"

#include <array>

#include "engine/base/random.h"
#include "engine/base/statics.h"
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
    _tipPanel->SetActive(true);
    _toLoad = sceneName;
    _loadingPanel.Show();
    _progress->SetText("0%");
    if (_asyncOperation) engine::Scenes::Abandon(_asyncOperation);
    _isTargerScene = false;
    _asyncOperation = engine::Scenes::LoadAsync("Load");
}

void LevelLoader::Update() {
    if (!_asyncOperation) return;
    int offset = _isTargerScene ? kPercentPerLoad : 0;
    _progress->SetText(fmt::format("{}%", offset + static_cast<int>(_asyncOperation->progress() * kPercentPerLoad)));
    if (!_asyncOperation->isDone()) return;

    engine::Resources::UnloadUnusedAssets();
    _asyncOperation = std::exchange(_isTargerScene, true) ? nullptr : engine::Scenes::LoadAsync(_toLoad);
}

void LevelLoader::OnLevelWasLoaded(int buildIndex) {
    if (static_cast<unsigned>(buildIndex) >= kFirstTargetScene && _isTargerScene) _loadingPanel.Hide();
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
