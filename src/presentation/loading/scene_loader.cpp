/*
 * Hides objects while something stands in for them, and runs an in-between scene as one coroutine.
 * `Load` hides the listed objects, runs the load actions it finds from its own object down, one
 * after another, waits the least time, and then has the scene manager load the real scene
 * additively. The list of hidden objects links `Deactivate`, which fills it, to `Reactivate`,
 * which empties it.
 */
#include "presentation/loading/scene_loader.h"

#include "core/kernel/game_application.h"
#include "core/tasks/task_watch.h"
#include "presentation/scenes/scene_log.h"
#include "presentation/transitions/scene_transition.h"

namespace glitzway::presentation {

namespace {

using engine::GameObject;
using engine::Ref;

// Joins the lists in their order and keeps duplicates; an unset list adds nothing.
Names AllStrings(const std::vector<std::shared_ptr<util::StringListAsset>>& lists) {
    Names all;
    for (const auto& list : lists) {
        if (list) all.insert(all.end(), list->strings.begin(), list->strings.end());
    }
    return all;
}

}  // namespace

void ObjectHider::Describe(engine::Fields& fields) {
    fields("deactivateByName", _deactivateByName);
    fields("deactivateByTag", _deactivateByTag);
    fields("deactivate", _deactivate);
    fields("reactivate", _reactivate);
}

void ObjectHider::Deactivate() {
    if (!_deactivate) return;
    _deactivations = GetDeactivations();
    for (const Ref<GameObject>& object : _deactivations) {
        SceneLog::Info("SceneLoader deactivating {}", object->name());
        object->SetActive(false);
    }
}

void ObjectHider::Reactivate() {
    if (!_reactivate) return;
    // Taking the list out leaves it empty, so that `OnDestroy`, coming after the call at the end
    // of `Load`, shows nothing a second time. An object destroyed since it was hidden tests as
    // null and is skipped.
    for (const Ref<GameObject>& object : std::exchange(_deactivations, {})) {
        if (!object) continue;
        SceneLog::Info("SceneLoader reactivating {}", object->name());
        object->SetActive(true);
    }
}

// An object that matches both a name and a tag is listed twice, which merely repeats the same
// `SetActive`.
Removals ObjectHider::GetDeactivations() const {
    Removals found;
    for (const std::string& name : _deactivateByName) {
        if (Ref<GameObject> object = GameObject::Find(name)) found.push_back(object);
    }
    for (const std::string& tag : _deactivateByTag)
        std::ranges::copy(GameObject::FindAllWithTag(tag), std::back_inserter(found));
    return found;
}

void ResourcesLoader::Describe(engine::Fields& fields) {
    fields("resourceLists", _resourceLists);
    fields("bundleLists", _bundleLists);
}

engine::Coroutine ResourcesLoader::Action() {
    core::RoutineFactory resources = KernelAssetManager()->GetResourceCacher(AllStrings(_resourceLists));
    core::RoutineFactory bundles = KernelAssetManager()->GetBundleCacher(AllStrings(_bundleLists));
    _progress = 1;
    // The bundles run to their end before the resources begin.
    co_yield bundles();
    co_yield resources();
}

void SceneLoader::Describe(engine::Fields& fields) {
    ObjectHider::Describe(fields);
    fields("realScene", _realScene);
    fields("removals", _removals);
    fields("cleanup", _cleanup);
    fields("sceneTransition", _sceneTransition);
    fields("minimumTime", _minimumTime);
    fields("loadTimeout", _loadTimeout);
}

engine::Coroutine SceneLoader::Load() {
    // Set whatever the scene's data says, so that the objects hidden next are shown again at the
    // end, or by `OnDestroy` if this object goes first. `Deactivate` is called here because this
    // class's `Start` replaces the one that would call it.
    _reactivate = true;
    Deactivate();
    Stopwatch watch;
    std::vector<Ref<ISceneLoadAction>> actions = gameObject().GetComponentsInChildren<ISceneLoadAction>();
    // One share more than the actions, for the scene load. With three actions each is worth 0.25:
    // progress is 0.75 when the scene load begins and (0.5 + 3) / 4 = 0.875 halfway through it.
    auto total = static_cast<float>(actions.size() + 1);
    float done = 0;
    SceneLog::Debug("SceneLoader beginning {} actions...", actions.size());
    for (const Ref<ISceneLoadAction>& action : actions) {
        Stopwatch actionWatch;
        co_yield action->Action();
        SceneLog::Info("performed load action {} in {} seconds and {} frames", action->Name(),
                       actionWatch.realSeconds(), actionWatch.frames());
        _progress = ++done / total;
        SceneLog::Info("progress is {} ({}/{})", _progress, done, total);
    }

    SceneLog::Debug(
        "beginning to proxy-load scene {}, actions took {} seconds real time, {} seconds game time, {} frames",
        _realScene, watch.realSeconds(), watch.gameSeconds(), watch.frames());
    // The watch starts afresh, so the least time comes on top of what the actions took. The
    // closure below copies this watch, so the times it logs include this wait.
    for (watch = {}; watch.realSeconds() < _minimumTime;) co_yield engine::NextFrame{};

    Ref<ISceneManager> sceneManager = core::GameApplication::Existing()->Service<ISceneManager>();
    core::TaskPtr loader =
        sceneManager->GetAdditiveLoader(_realScene, _sceneTransition, _cleanup ? _removals : Removals());
    SceneLog::Debug("starting additive loader {}", loader->Name());
    // Logged by a closure that needs nothing of this scene, which the load may replace.
    loader->Done += [scene = _realScene, watch](core::TaskEnding ending) {
        if (!core::IsOk(ending)) return SceneLog::Error("failed to load scene {}!", scene);
        SceneLog::Debug("done proxy-loading of scene {}: took {} seconds real-time, {} game time, {} frames", scene,
                        watch.realSeconds(), watch.gameSeconds(), watch.frames());
    };
    // Started only once the listener is on, so that a load that ends at once is still logged.
    core::TaskWatch load;
    load.Start(*loader, _loadTimeout);
    // Asks only whether the load has ended, so a failed one also goes on to full progress and
    // `Reactivate`.
    while (!load.ended()) {
        _progress = (loader->Progress() + done) / total;
        SceneLog::Debug("progress is {} ({}/{}); loading progress is {}; yielding...", _progress, done, total,
                        loader->Progress());
        co_yield engine::NextFrame{};
    }
    _progress = 1;
    Reactivate();
}

}  // namespace glitzway::presentation
