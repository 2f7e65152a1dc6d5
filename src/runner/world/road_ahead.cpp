#include "runner/world/road_ahead.h"

#include <optional>
#include <vector>

#include "engine/base/statics.h"
#include "engine/base/time.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/scene/game_object.h"
#include "runner/player/player_controller.h"
#include "runner/powerups/powerup.h"
#include "runner/runtime/game_runtime.h"
#include "runner/world/moving_obstacle.h"
#include "runner/world/obstacle.h"
#include "runner/world/pickup.h"

namespace glitzway::runner {
namespace {

/// From the middle of the track to the outer edge of a lane beside, and how far above the bounce a trail's coins reach.
constexpr float kTrackHalfWidth = 1.5f;
constexpr float kTrailAbove = 1;
/// The moments, as shares of the time asked about, at which the road's motion is looked at.
constexpr float kMoments[] = {0, 0.25f, 0.5f, 0.75f, 1};

/// A thing of the road ahead as the lens sees it this frame: its box, and how fast it comes down the road itself.
struct Ahead {
    engine::Bounds box;
    float oncoming = 0;
};

/// What the lens saw last, and how fast it moves: on with the runner, and up, down and aside as it follows it.
struct Sight {
    int frame = -1;
    engine::Vec3 runner{0};
    float speed = 0;
    engine::Vec3 lens{0};
    engine::Vec3 lensVelocity{0};
    std::vector<Ahead> things;
    /// Kept from frame to frame, so that looking allocates nothing once the road is known.
    std::vector<engine::Ref<Obstacle>> obstacles;
    std::vector<engine::Ref<Pickup>> pickups;
    std::vector<engine::Ref<engine::MeshRenderer>> parts;
};

Sight& LastSight() {
    return engine::Static<Sight>();
}

float OncomingSpeed(const InteractablePoolable& thing, float speed) {
    if (const auto* moving = dynamic_cast<const Moving<TriggerableObstacle>*>(&thing))
        return speed * moving->speedMultiplier();
    if (const auto* moving = dynamic_cast<const Moving<Bouncer>*>(&thing)) return speed * moving->speedMultiplier();
    return 0;
}

/// A bubble, once the runner takes it, throws a trail of coins into the air over every lane, as high as its bounce and
/// as far as it lasts: its box reaches as far, so that what makes way for those coins starts before they appear.
engine::Bounds Trails(const engine::Bounds& bubble, float speed) {
    const GameConfigData& tuning = GameRuntime::Runtime->gameConfig();
    const engine::Vec3 low{-kTrackHalfWidth, bubble.min().y, bubble.min().z};
    const engine::Vec3 high{kTrackHalfWidth, bubble.max().y + tuning.bubbleBounceHeight + kTrailAbove,
                            bubble.max().z + speed * tuning.bubbleBounceDuration};
    return engine::Bounds::FromMinMax(glm::min(bubble.min(), low), glm::max(bubble.max(), high));
}

template <class T>
void LookAt(Sight& sight, std::vector<engine::Ref<T>>& found) {
    found.clear();
    engine::GameObject::VisitScene(
        [&found](engine::GameObject& object) { return object.CollectComponents(found), true; },
        engine::Search::ActiveOnly);
    for (const auto& thing : found) {
        std::optional<engine::Bounds> box;
        sight.parts.clear();
        thing->gameObject().GetComponentsInChildren(sight.parts);
        for (const auto& part : sight.parts) {
            if (!part->enabled() || !part->gameObject().activeInHierarchy()) continue;
            const engine::Bounds bounds = part->bounds();
            box =
                box ? engine::Bounds::FromMinMax(glm::min(box->min(), bounds.min()), glm::max(box->max(), bounds.max()))
                    : bounds;
        }
        if (!box) continue;
        if (const auto* powerup = dynamic_cast<const Powerup*>(thing.get());
            powerup && powerup->type == PowerupType::BUBBLE)
            box = Trails(*box, sight.speed);
        sight.things.push_back({*box, OncomingSpeed(*thing, sight.speed)});
    }
}

const Sight& Look(const engine::Camera& camera) {
    Sight& sight = LastSight();
    const int frame = engine::Time::frameCount();
    if (sight.frame == frame) return sight;
    const engine::Vec3 lens = camera.transform().position();
    const float step = engine::Time::deltaTime();
    sight.lensVelocity = sight.frame == frame - 1 && step > 0 ? (lens - sight.lens) / step : engine::Vec3{0};
    sight.frame = frame;
    sight.lens = lens;
    sight.things.clear();
    if (!PlayerController::player || !GameRuntime::Runtime) return sight;
    sight.runner = PlayerController::player->transform().position();
    sight.speed = GameRuntime::Runtime->modifiedSpeed();
    LookAt(sight, sight.obstacles);
    LookAt(sight, sight.pickups);
    return sight;
}

bool Meet(const engine::Rect& a, const engine::Rect& b) {
    return a.min().x < b.max().x && b.min().x < a.max().x && a.min().y < b.max().y && b.min().y < a.max().y;
}

}  // namespace

bool RoadAhead::Clears(const engine::Rect& rect, float seconds) {
    const engine::Ref<engine::Camera> camera = engine::Camera::main();
    if (!camera) return true;
    const Sight& sight = Look(*camera);
    for (const Ahead& thing : sight.things) {
        const float closing = sight.speed + thing.oncoming;
        for (const float share : kMoments) {
            const float later = share * seconds;
            // The lens stays where it is, and the road moves by as the lens has lately moved along it.
            engine::Bounds box = thing.box;
            box.center -= sight.lensVelocity * later;
            box.center.z -= thing.oncoming * later;
            // The runner keeps its place before the lens. A thing is behind it only once all of it is: a bubble that
            // the runner is taking still holds the trails that it is about to throw ahead.
            if (box.max().z < sight.runner.z) break;
            const float ahead = box.min().z - sight.runner.z;
            if (ahead > closing * kReachSeconds) continue;
            const std::optional<engine::Rect> seen = camera->WorldToScreenRect(box);
            if (seen && Meet(*seen, rect)) return false;
        }
    }
    return true;
}

}  // namespace glitzway::runner
