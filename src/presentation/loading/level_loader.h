#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/events/event.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text/text.h"
#include "presentation/panels/panel.h"

namespace glitzway::presentation {

/// Moves between the game's own scenes, always by way of the empty scene "Load", behind a panel with a percentage.
/// The panel fades in over the scene being left, which goes only once it is covered, and fades out over the new one
/// as soon as that is loaded; its percentage climbs smoothly meanwhile. A tip is shown only where it can be read: on
/// the screen that stands over the first launch's start-up, which stays until the tip has been fully shown a while.
/// A load that fails says so on the panel and is tried again until it succeeds. There is one loader, which outlives
/// every scene. It also keeps the player's wish never to be asked for a rating.
class LevelLoader : public engine::Behaviour {
public:
    inline static engine::Ref<LevelLoader> Loader;

    /// Each makes the loader if there is none yet. A request during a switch starts over.
    static void LoadLevel();
    static void LoadMap();
    static void LoadCustomScene(const std::string& sceneName);
    static void CreateLoader();
    /// Raised by `LoadMap` before anything else, for a run to tidy up. Its listeners die with their scene.
    static engine::Event<>& LeavingForMap();

    void Describe(engine::Fields& fields) override;
    void Awake() override;
    void Update() override;
    void OnLevelWasLoaded(int buildIndex) override;

    /// Whether a change of scene is under way, the loading screen fading out over its end included.
    bool isSwitching() const { return _stage != Stage::Idle; }
    /// Whether the loading screen hides that scene, or the way to it, and keeps the pointer from it: until it starts
    /// to fade out over it.
    bool isCovering(std::string_view sceneName) const {
        return _stage != Stage::Idle && _stage != Stage::Uncovering && _toLoad == sceneName;
    }

    /// 1 for never again, else 0.
    int neverShowRateUs() const { return _neverShowRateUs; }
    void SetRateUsInt(int neverShow);
    /// Reads that wish from the preferences.
    void RateUsServiceFix();

private:
    enum class Stage { Idle, Covering, Loading, Retrying, Uncovering };

    void BeginSwitch(const std::string& sceneName);
    /// Loads "Load" or the target, whichever is next, at the end of this frame.
    void LoadNext();
    void ShowTip(std::string_view text);
    void Uncover();
    void ShowPercent(float real, float seconds);

    Panel _loadingPanel;
    engine::Ref<engine::CanvasGroup> _cover, _tipFade;
    engine::Ref<engine::GameObject> _tipPanel;
    engine::Ref<engine::Text> _tip;
    engine::Ref<engine::Text> _progress;
    std::string _toLoad;
    Stage _stage = Stage::Idle;
    bool _isTargerScene = false;
    /// What the percentage shows, which follows what has been loaded at a bounded pace.
    float _shownPercent = 0;
    /// Whether this switch shows a tip, and for how long it has been fully shown.
    bool _showsTip = false;
    float _tipReadSeconds = 0;
    /// Until the load that failed is tried again.
    float _retrySeconds = 0;
    std::shared_ptr<engine::SceneLoad> _asyncOperation;
    int _neverShowRateUs = 0;
};

/// All that the opening scene does: it goes on to the map, once the fade into it has ended.
class OpeningScene : public engine::Behaviour {
public:
    void Update() override;
};

}  // namespace glitzway::presentation
