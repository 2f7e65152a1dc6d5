/*
 * Looks resources up among the built-in ones at once, and wraps the answer in a task for callers
 * that expect to wait. MakeLoader does the lookup before the task exists, then has the owner run a
 * short routine that starts the task in a later frame.
 */
#include "presentation/assets/engine_asset_manager.h"

#include "core/config/framework_config.h"
#include "util/logging/core_logger.h"
#include "util/logging/logger_modules.h"

namespace glitzway::presentation {

namespace {

using core::TaskEnding;
using core::TaskState;

class ResourceLoader : public core::BaseTask, public core::IResultTask<engine::Resource> {
public:
    explicit ResourceLoader(engine::Resource resource) : _resource(std::move(resource)) {
        _name = "ResourceLoader:" + _resource.name();
        _startTime = engine::Time::time();
        _progress = 1;
    }

    engine::Resource Result() const override { return _resource; }
    TaskEnding Handle() override { return TaskEnding::Done; }

private:
    // Runs from start to end in one call. The ending is signalled before the result, but Result()
    // can be read at either point, since the resource was given to the constructor.
    void OnStart(float /*timeout*/) override {
        _taskState = TaskState::Started;
        _startTime = engine::Time::time();
        Done(TaskEnding::Done);
        // A missing resource still ends as Done; it merely announces no result.
        if (_resource) ResultSet(_resource);
        _taskState = TaskState::Done;
    }

    void OnCancel() override {
        util::CoreLogger::LogWarning(util::LoggerModules::SceneManager(),
                                     fmt::format("resource loader {} received Cancel, which is not supported!", _name));
    }

    engine::Resource _resource;
};

// Holds the task by shared pointer, so it lives through the wait even if the caller lets go of it.
// The frame in between gives the caller time to attach its handlers.
engine::Coroutine Resulter(ResourceTask loader) {
    co_yield engine::NextFrame{};
    loader->Start();
}

}  // namespace

engine::Resource EngineAssetManager::FindResource(const std::string& name, const std::type_info& type,
                                                  bool isCascading) {
    engine::Resource found;
    // Each attempt overwrites found, so a failed one leaves it empty.
    auto tryLoad = [&](const std::string& path) {
        return static_cast<bool>(found = engine::Resource::Load(path, type));
    };
    if (isCascading) core::SearchFrameworkFolders(name, tryLoad);
    // The plain name is tried when the search was not cascading or the framework folders gave
    // nothing.
    if (!found && !tryLoad(name)) {
        util::CoreLogger::LogWarning("EngineResourceManager",
                                     fmt::format("resource {} not found in framework paths!", name));
    }
    return found;
}

ResourceTask EngineAssetManager::MakeLoader(const std::string& name, const std::type_info& type) {
    auto loader = std::make_shared<ResourceLoader>(FindResource(name, type, false));
    _owner->StartCoroutine(Resulter(loader));
    return loader;
}

}  // namespace glitzway::presentation
