#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/routines/coroutine.h"
#include "engine/types/json_text.h"

namespace glitzway::engine {

enum class LoadMode { Single, Additive };

/// A requested scene. It is done when the scene has woken, or when it could not be loaded, which is logged.
class SceneLoad final : public Operation {
public:
    bool isDone() const override { return _done; }
    /// Stops at 0.9 while activation is held.
    float progress() const override;
    bool succeeded() const { return _succeeded; }

    /// While false, the scene is ready but does not appear, and later loads may pass it.
    bool allowSceneActivation = true;
    /// Of several loads that are ready, the highest goes first, and then the oldest.
    int priority = 0;

private:
    friend struct SceneQueue;

    std::string _name;
    LoadMode _mode = LoadMode::Single;
    int _readyFrame = 0;
    bool _done = false;
    bool _succeeded = false;
};

/// Scenes change at the end of a frame, one a frame, at any time scale: the old one is destroyed, the new one wakes,
/// behaviours hear `OnLevelWasLoaded`, and the next frame starts it.
namespace Scenes {

/// At the end of this frame.
std::shared_ptr<SceneLoad> Load(std::string_view name);
/// At the end of the next frame, so that what is on screen now is drawn once more.
std::shared_ptr<SceneLoad> LoadAsync(std::string_view name, LoadMode mode = LoadMode::Single);

/// Withdraws a load that has not happened yet. It is then done, without success.
void Abandon(const std::shared_ptr<SceneLoad>& load);

bool Exists(std::string_view name);
/// Empty before the first load.
const std::string& activeName();
/// Its place in the project's list of scenes, or -1.
int activeIndex();
bool isLoading();

/// Makes a scene loadable by name, in place of anything that the package has.
void Define(std::string_view name, const Json& description);
/// Builds a scene out of sight and wakes nothing, only to throw `ContentError` at its first mistake.
void Check(const Json& description);

/// Loads the next scene whose load may go on. False when none was loaded.
bool ApplyPendingLoad();

}  // namespace Scenes
}  // namespace glitzway::engine
