/*
 * Queues requested scenes and carries them out one at a time. Load and LoadAsync only add a
 * SceneLoad to the shared SceneQueue; ApplyPendingLoad later picks one, and Apply finds its text,
 * parses it, builds it with an ObjectLoader and wakes the result. The caller keeps the same
 * SceneLoad and follows its progress there.
 */
#include "engine/scene/scenes.h"

#include <algorithm>
#include <map>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/resources/project_settings.h"
#include "engine/resources/resources.h"
#include "engine/scene/object_loader.h"
#include "engine/scene/world.h"

namespace glitzway::engine {
namespace {

constexpr float kProgressWhenReady = 0.9f;

}  // namespace

struct SceneQueue {
    std::shared_ptr<SceneLoad> Request(std::string_view name, LoadMode mode, int framesToWait) {
        auto load = std::make_shared<SceneLoad>();
        load->_name = name;
        load->_mode = mode;
        load->_readyFrame = Time::frameCount() + framesToWait;
        return pending.emplace_back(load);
    }

    // Defined scenes come before package files, so Define can replace a packaged scene.
    std::optional<std::string> TextOf(std::string_view name) const {
        auto found = defined.find(name);
        return found != defined.end() ? found->second : Resources::ReadPackageFile("scenes", name, ".json");
    }

    bool ApplyNext() {
        std::shared_ptr<SceneLoad> next;
        for (const std::shared_ptr<SceneLoad>& load : pending) {
            if (!load->allowSceneActivation) continue;
            // The strict comparison keeps the earlier request on a tie: of priorities 0, 5 and 5
            // the second is taken.
            if (!next || load->priority > next->priority) next = load;
        }
        if (!next || next->_readyFrame > Time::frameCount()) return false;

        Guarded("Scene " + next->_name, [&] { Apply(*next); });
        // Follows a failed Apply too, so that the load leaves the queue and is not tried again
        // each frame.
        Finish(next);
        return true;
    }

    // Takes its own reference, so the load stays alive while the queue lets go of it.
    void Finish(std::shared_ptr<SceneLoad> load) {
        load->_done = true;
        std::erase(pending, load);
    }

    void Apply(SceneLoad& load) {
        std::optional<std::string> text = TextOf(load._name);
        if (!text) return LogError("There is no scene '{}'", load._name);
        // Must outlive ReadFields, because the loader keeps pointers into it. Text is found and
        // parsed before the old scene is unloaded, so an unknown name leaves that scene in place.
        Json description = ParseJson(*text);

        World& world = World::Get();
        if (load._mode == LoadMode::Single) {
            world.UnloadScene();
            // Set before anything wakes, so that new components see the new name; activeIndex
            // below depends on it too. An additive load leaves it alone.
            activeName = load._name;
            Time::MarkLevelLoad();
        }
        ObjectLoader loader(ObjectLoader::Target::Scene);
        loader.BuildScene(description);
        loader.ReadFields();
        world.Awaken(loader.roots());
        load._succeeded = true;
        if (load._mode == LoadMode::Single) {
            world.Broadcast([index = Scenes::activeIndex()](Behaviour& each) { each.OnLevelWasLoaded(index); });
        }
    }

    std::vector<std::shared_ptr<SceneLoad>> pending;
    std::map<std::string, std::string, std::less<>> defined;
    std::string activeName;
};

float SceneLoad::progress() const {
    // Requested in frame 100, Load shows 0.9 at once, while LoadAsync shows 0 until frame 101.
    return _done ? 1 : Time::frameCount() >= _readyFrame ? kProgressWhenReady : 0;
}

namespace Scenes {

std::shared_ptr<SceneLoad> Load(std::string_view name) {
    return Static<SceneQueue>().Request(name, LoadMode::Single, 0);
}

std::shared_ptr<SceneLoad> LoadAsync(std::string_view name, LoadMode mode) {
    return Static<SceneQueue>().Request(name, mode, 1);
}

void Abandon(const std::shared_ptr<SceneLoad>& load) {
    Static<SceneQueue>().Finish(load);
}

bool Exists(std::string_view name) {
    return Static<SceneQueue>().TextOf(name).has_value();
}

const std::string& activeName() {
    return Static<SceneQueue>().activeName;
}

int activeIndex() {
    const std::vector<std::string>& scenes = Project().scenes;
    auto found = std::ranges::find(scenes, activeName());
    return found == scenes.end() ? -1 : static_cast<int>(found - scenes.begin());
}

bool isLoading() {
    // Loads held back by allowSceneActivation count as well.
    return !Static<SceneQueue>().pending.empty();
}

void Define(std::string_view name, const Json& description) {
    // Kept as text, so it takes the same path through Apply as a packaged scene. Defining a name
    // again replaces the earlier text.
    Static<SceneQueue>().defined[std::string(name)] = JsonText(description);
}

void Check(const Json& description) {
    ObjectLoader loader(ObjectLoader::Target::Template);
    loader.BuildScene(description);
    loader.ReadFields();
}

bool ApplyPendingLoad() {
    return Static<SceneQueue>().ApplyNext();
}

}  // namespace Scenes
}  // namespace glitzway::engine
