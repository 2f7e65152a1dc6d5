#pragma once

#include <string>

#include "engine/base/math.h"
#include "engine/base/object.h"

namespace glitzway::engine {
class Camera;
class GameObject;
}  // namespace glitzway::engine

namespace glitzway::drive {

class Driver;

/// For looking at content while it is being written, which no player can do: once the game's start-up is done,
/// replaces the present scene by the scene of that name, or by a stage that holds the template of that name. An
/// interface is put on a canvas if it has none, and anything else is framed by a camera, seen from its back, above and
/// to the right. Throws when there is no such scene or template, naming those in folders that the name could mean.
void Preview(Driver& driver, const std::string& name);

/// Replaces the present scene by one with nothing in it.
void LoadEmptyStage(Driver& driver);
/// Makes a camera that shows the whole of an object in a part of the screen.
engine::Ref<engine::Camera> FrameWithCamera(engine::GameObject& object,
                                            const engine::Rect& viewport = {{0, 0}, {1, 1}});

}  // namespace glitzway::drive
