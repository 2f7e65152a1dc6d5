#include "presentation/scenes/scene_controller.h"

#include <algorithm>

#include "core/kernel/game_application.h"
#include "engine/base/statics.h"
#include "engine/scene/scenes.h"
#include "presentation/scenes/scene_log.h"

namespace glitzway::presentation {

namespace {

using engine::Ref;

struct Controllers {
    std::vector<Ref<SceneController>> active;
    Ref<SceneController> current;
};

Ref<IBackButtonService> KernelBackButtonService() {
    Ref<core::GameApplication> kernel = core::GameApplication::Existing();
    return kernel ? kernel->Service<IBackButtonService>() : nullptr;
}

template <class T>
std::vector<Ref<T>> FoundAndAdded(engine::GameObject& root, const std::vector<Ref<T>>& added) {
    std::vector<Ref<T>> all = root.GetComponentsInChildren<T>();
    all.insert(all.end(), added.begin(), added.end());
    return all;
}

}  // namespace

Ref<core::ISceneController> SceneController::Current() {
    if (Ref<SceneController> current = engine::Static<Controllers>().current) return current;
    return core::GameApplication::Existing();
}

void SceneController::Describe(engine::Fields& fields) {
    TaskFactory::Describe(fields);
    fields("handleBackButton", _handleBackButton);
    fields("sceneName", _sceneName);
    fields("sceneType", _sceneType);
}

void SceneController::Awake() {
    MonoDispatcher::Awake();
    auto& [active, current] = engine::Static<Controllers>();
    if (std::ranges::any_of(active, [&](const auto& other) { return other->SceneName() == SceneName(); })) {
        SceneLog::Warning("scene controller with name {} already active!", SceneName());
    } else if (!active.empty()) {
        SceneLog::Warning("scene controller {} awakening while there are other active controllers!", SceneName());
    }
    active.emplace_back(this);
    SceneLog::Debug("scene controller for scene {} awakening and setting itself current instead of {}", SceneName(),
                    current ? current->SceneName() : "null");
    current = this;
}

void SceneController::Start() {
    StartCoroutine(Init());
}

void SceneController::OnDestroy() {
    SceneLog::Debug("scene controller {} going down!", SceneName());
    std::erase(engine::Static<Controllers>().active, Ref(this));
    UnSubscribeFromBackButtonEvent();
    TaskFactory::OnDestroy();
}

bool SceneController::AddEntry(Ref<ISceneEntry> entry) {
    if (!_inEntry) _pendingEntries.push_back(entry);
    return !_inEntry;
}

bool SceneController::AddExit(Ref<core::ISceneExit> exit) {
    if (!_inExit) _pendingExits.push_back(exit);
    return !_inExit;
}

std::string SceneController::SceneName() const {
    return _sceneName.empty() ? engine::Scenes::activeName() : _sceneName;
}

void SceneController::PrepareToUnload() {
    SceneLog::Debug("scene {} received PrepareToUnload - calling Terminate", SceneName());
    StartCoroutine(Terminate());
}

void SceneController::OnSceneClosing() {
    if (_readyToUnload) return SceneLog::Debug("scene {} received SceneClosing", SceneName());
    SceneLog::Warning("scene {} received SceneClosing without being ready!", SceneName());
}

engine::Resource SceneController::FindResource(const std::string& name, const std::type_info& type,
                                               bool /*isCascading*/) {
    for (const Ref<IResourceLibrary>& library : _resourceLibraries) {
        if (!library || library.get() == this) continue;
        if (engine::Resource found = library->FindResource(name, type, false)) return found;
    }
    return {};
}

bool SceneController::HandleBackButtonPress() {
    KernelBackButtonService()->DefaultBackButtonAction();
    return true;
}

engine::Coroutine SceneController::Init() {
    Stopwatch watch;
    std::vector<Ref<ISceneEntry>> entries = FoundAndAdded(gameObject(), _pendingEntries);
    SceneLog::Debug("scene {} Starting Init with {} scene entries", SceneName(), entries.size());
    do {
        _inEntry = std::ranges::any_of(entries, [](const auto& entry) { return entry && !entry->Done(); });
        co_yield engine::NextFrame{};
    } while (_inEntry);

    _readyToRun = true;
    _resourceLibraries = gameObject().GetComponentsInChildren<IResourceLibrary>();
    _pendingEntries.clear();
    if (Ref<IBackButtonService> service = KernelBackButtonService(); service && _handleBackButton)
        service->AddListener(this);
    SceneStarted();
    SceneLog::Debug("Init Done - took {} seconds, {} frames", watch.realSeconds(), watch.frames());
}

engine::Coroutine SceneController::Terminate() {
    Stopwatch watch;
    std::vector<core::RoutineFactory> sequences;
    for (const Ref<core::ISceneExit>& exit : FoundAndAdded(gameObject(), _pendingExits)) {
        if (exit) sequences.push_back(exit->ExitSequence());
    }
    SceneLog::Debug("scene {} Starting Terminate with {} exits", SceneName(), sequences.size());
    _inExit = true;
    UnSubscribeFromBackButtonEvent();

    engine::CoroutineHandle exits =
        core::GameApplication::Existing()->StartCoroutine(core::EnumerableAction::Parallelize(sequences));
    co_yield exits;

    _readyToUnload = true;
    _inExit = false;
    _pendingExits.clear();
    SceneLog::Debug("Terminate Done in {} seconds, {} frames", watch.realSeconds(), watch.frames());
}

void SceneController::UnSubscribeFromBackButtonEvent() {
    if (Ref<IBackButtonService> service = KernelBackButtonService()) service->RemoveListener(this);
}

void SceneWiringBridge::Start() {
    View::Start();
    Ref<SceneController> controller = GetComponent<SceneController>();
    if (!controller) return;
    controller->SceneStarted += {this, [this, controller] { _startSceneSignal->Dispatch(controller->SceneName()); }};
}

}  // namespace glitzway::presentation
