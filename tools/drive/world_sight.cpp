/*
 * Measures what an object draws and projects its middle onto the screen. ScreenPointOf builds on
 * ShownBounds and asks the cameras from the topmost down, taking the first whose picture holds the
 * point.
 */
#include "drive/world_sight.h"

#include <ranges>

#include "engine/graphics/camera.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/scene/game_object.h"

namespace glitzway::drive {
namespace {

using namespace engine;

template <class Kind>
void Enclose(GameObject& object, std::optional<Bounds>& all) {
    for (const Ref<Kind>& renderer : object.GetComponentsInChildren<Kind>()) {
        const Bounds one = renderer->bounds();
        // The first box is taken as it is; merging it with an empty box at the origin would
        // stretch the result to there.
        all = all ? Bounds::FromMinMax(glm::min(all->min(), one.min()), glm::max(all->max(), one.max())) : one;
    }
}

}  // namespace

std::optional<Bounds> ShownBounds(GameObject& object) {
    std::optional<Bounds> all;
    Enclose<MeshRenderer>(object, all);
    Enclose<SpriteRenderer>(object, all);
    return all;
}

std::optional<Vec2> ScreenPointOf(GameObject& object) {
    // An object that draws nothing is looked for at its own position.
    const Vec3 middle = ShownBounds(object).value_or(Bounds{object.transform().position()}).center;
    const std::vector<Ref<Camera>> cameras = Camera::all();
    for (const Ref<Camera>& camera : cameras | std::views::reverse) {
        // A point in a camera's texture is no place on the screen.
        if (camera->targetTexture || !camera->cullingMask.Has(object.layer())) continue;
        const Vec3 point = camera->WorldToScreenPoint(middle);
        // A point behind the camera could still project into its rectangle, so the depth is
        // checked as well.
        const bool inDepth = point.z >= camera->nearClip && point.z <= camera->farClip;
        if (inDepth && camera->pixelRect().Contains(point)) return Vec2(point);
    }
    return std::nullopt;
}

}  // namespace glitzway::drive
