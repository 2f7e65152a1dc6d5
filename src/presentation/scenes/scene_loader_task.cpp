#include "presentation/scenes/scene_loader_task.h"

#include "engine/base/application.h"
#include "engine/scene/scenes.h"
#include "presentation/scenes/scene_controller.h"
#include "presentation/transitions/scene_transition.h"

namespace glitzway::presentation {

using engine::NextFrame;
using engine::Ref;

ISceneLoaderTask::ISceneLoaderTask(SceneManager& sceneManager, std::string sceneName,
                                   Ref<SceneTransition> sceneTransition)
    : _sceneManager(sceneManager),
      _sceneTransition(sceneTransition ? sceneTransition : sceneManager.defaultSceneTransition),
      _sceneName(std::move(sceneName)) {
    _name = "loading scene " + _sceneName;
}

Ref<SceneTransition> ISceneLoaderTask::CopyTransition() const {
    if (!_sceneTransition) return nullptr;
    Ref<SceneTransition> copy = engine::Instantiate(_sceneTransition);
    copy->gameObject().SetPersistent(true);
    _sceneManager->HookTransition(*copy);
    return copy;
}

engine::Coroutine ISceneLoaderTask::Controller() {
    Ref<ISceneLoaderTask> pending = _sceneManager->_pendingLoad;
    if (pending && pending->_sceneName == _sceneName) {
        SceneLog::Notice("{}: pending request for the same scene ({}); ending operation", _name, _sceneName);
        co_return;
    }
    SceneLog::Debug("setting pending load to {}", _name);
    _sceneManager->_pendingLoad = this;
    if (pending) {
        std::string other = pending->_name;
        SceneLog::Notice("{}: waiting on loader {}...", _name, other);
        while (pending && !core::IsDone(pending->State())) co_yield NextFrame{};
        SceneLog::Notice("{}: waiting on loader {} done!", _name, other);
    }
    // Stepped from here, so that an exception ends the task.
    for (engine::Coroutine load = Load(); load.Step();) co_yield load.current();
}

void ISceneLoaderTask::InvokeDone(core::TaskEnding ending) {
    if (_sceneManager && _sceneManager->_pendingLoad == this) {
        SceneLog::Debug("resetting pending load from {} to null", _name);
        _sceneManager->_pendingLoad = nullptr;
    }
    ControllerTask::InvokeDone(ending);
}

SceneLoaderTask::SceneLoaderTask(SceneManager& sceneManager, std::string sceneName,
                                 Ref<SceneTransition> sceneTransition, PreloadList preloadActions)
    : ISceneLoaderTask(sceneManager, std::move(sceneName), sceneTransition),
      _preloadActions(std::move(preloadActions)) {}

engine::Coroutine SceneLoaderTask::Load() {
    if (Ref<core::ISceneController> controller = SceneController::Current()) {
        co_yield LeaveScene(controller);
    } else {
        SceneLog::Warning("Unable to find Norvik Scene Controller!");
    }

    Stopwatch watch;
    engine::Coroutine preload = SceneManager::PreloadActions(_preloadActions, _sceneManager->asyncPreloading);
    while (preload.Step()) co_yield preload.current();

    if (_sceneManager->asyncLoading && !engine::Application::isEditor()) {
        SceneLog::Debug("Loading new scene {} asynchronously...", _sceneName);
        SceneLoadStarted();
        std::shared_ptr<engine::SceneLoad> load = engine::Scenes::LoadAsync(_sceneName);
        co_yield load;
    } else {
        engine::Scenes::Load(_sceneName);
        _progress = 1;
        SceneLog::Debug("Loading new scene {} synchronously...", _sceneName);
        co_yield engine::EndOfFrame{};
        co_yield engine::EndOfFrame{};
        SceneLoadStarted();
    }
    SceneLog::Debug("requested scene {} was loaded; loading took {} seconds and {} frames", _sceneName,
                    watch.realSeconds(), watch.frames());
}

engine::Coroutine SceneLoaderTask::LeaveScene(Ref<core::ISceneController> controller) {
    Stopwatch watch;
    std::string leaving = controller->SceneName();
    InjectTransition(*controller);
    controller->PrepareToUnload();
    SceneLog::Info("{}: waiting for current scene {} to be ready to unload", _name, leaving);
    while (controller && !controller->ReadyToUnload() && watch.realSeconds() <= _sceneManager->sceneUnloadTimeout)
        co_yield NextFrame{};

    SceneLog::Info("scene {} done - wait took {} seconds", leaving, watch.realSeconds());
    if (controller) controller->OnSceneClosing();
}

void SceneLoaderTask::InjectTransition(core::ISceneController& controller) {
    Ref<SceneTransition> copy = CopyTransition();
    if (!copy) return;
    SceneLog::Info("injecting effect {} into the scene", copy->gameObject().name());
    // Below the controller it counts among the scene's exits.
    copy->transform().SetParent(controller.rootTransform());
    for (const auto& effect : copy->gameObject().GetComponents<SceneTransition>())
        SceneLog::Info("\tinjecting effect {}", effect->typeName());
}

void SceneLoaderTask::OnCancel() {
    SceneLog::Error("cancel requested on loading of scene {}, but is not supported!", _sceneName);
}

AdditiveSceneLoaderTask::AdditiveSceneLoaderTask(SceneManager& sceneManager, std::string sceneName,
                                                 Ref<SceneTransition> sceneTransition, Removals removals)
    : ISceneLoaderTask(sceneManager, std::move(sceneName), sceneTransition), _removals(std::move(removals)) {}

engine::Coroutine AdditiveSceneLoaderTask::Load() {
    std::shared_ptr<engine::SceneLoad> load = engine::Scenes::LoadAsync(_sceneName, engine::LoadMode::Additive);
    load->allowSceneActivation = false;
    while (!_cancel && (_progress = load->progress()) < _sceneManager->additiveLoaderWatermark) co_yield NextFrame{};
    if (_cancel) {
        engine::Scenes::Abandon(load);
        InvokeDone(core::TaskEnding::Cancelled);
        co_return;
    }
    _progress = 1;
    co_yield NextFrame{};
    co_yield engine::Seconds{_sceneManager->additiveLoaderDelay};

    Ref<SceneTransition> transition = CopyTransition();
    if (transition) {
        engine::Coroutine exit = transition->ExitSequence()();
        co_yield exit;
    }
    SceneLog::Debug("allowing scene additive load operation to complete");
    load->allowSceneActivation = true;
    co_yield load;

    for (const Ref<engine::GameObject>& removal : _removals) engine::Destroy(removal);
    if (transition) transition->OnLevelWasLoaded(engine::Scenes::activeIndex());
    while (transition && !transition->isFadedIn()) co_yield NextFrame{};
}

}  // namespace glitzway::presentation
