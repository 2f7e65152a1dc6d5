#include "runner/world/road_ahead.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "engine/base/statics.h"
#include "engine/base/time.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/scene/game_object.h"
#include "runner/player/player_controller.h"
#include "runner/powerups/powerup.h"
#include "runner/runtime/game_runtime.h"
#include "runner/world/interactable.h"

namespace glitzway::runner {
namespace {

/// From the middle of the track to the outer edge of a lane beside, and how far above the bounce a trail's coins reach.
constexpr float kTrackHalfWidth = 1.5f;
constexpr float kTrailAbove = 1;
/// The moments, as shares of the time asked about, at which the road's motion is looked at.
constexpr float kMoments[] = {0, 0.25f, 0.5f, 0.75f, 1};

/// How long a thing wholly behind the runner is left before it is looked at again, in case it has come back.
constexpr float kBehindWait = 0.5f;

/// What is on the road, and when each thing must be looked at next, in unscaled seconds.
struct OnTheRoad {
    engine::Ref<InteractablePoolable> thing;
    float nextLook = 0;
    /// A bubble, whose trails the runner may have to reach as well.
    bool bubble = false;
};

/// A thing of the road ahead as the lens sees it this frame: its box, and how fast it comes down the road itself.
struct Ahead {
    engine::Bounds box;
    float oncoming = 0;
};

/// A box that a thing of the road keeps within over some moments, and where it shows on the screen, once that is asked.
struct Swept {
    engine::Bounds box;
    bool projected = false;
    std::optional<engine::Rect> seen;
};

/// Where the road ahead lies within so many seconds, seen from one place: for each thing, the box about where it is
/// over the moments that it is within reach.
struct Sweep {
    float seconds = 0;
    engine::Vec3 from{0};
    engine::Quat facing{};
    std::vector<Swept> swept;
};

/// What the lens saw last, and how fast it moves: on with the runner, and up, down and aside as it follows it.
struct Sight {
    /// Each thing's place in it is its `_roadPlace`.
    std::vector<OnTheRoad> road;
    int frame = -1;
    engine::Vec3 runner{0};
    float speed = 0;
    engine::Vec3 lens{0};
    engine::Vec3 lensVelocity{0};
    std::vector<Ahead> things;
    /// This frame's, the first `sweepsMade` of them: the screens that ask in one frame mostly ask the same.
    std::vector<Sweep> sweeps;
    std::size_t sweepsMade = 0;
};

Sight& LastSight() {
    return engine::Static<Sight>();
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

/// A part that spins is boxed by all that it sweeps as it turns: the moments looked ahead see it at every turn.
std::optional<engine::Bounds> ModelsBox(const InteractablePoolable& thing) {
    std::optional<engine::Bounds> box;
    for (const InteractablePoolable::Model& model : thing.models()) {
        const engine::MeshRenderer* part = model.renderer.get();
        if (!part || !part->isActiveAndEnabled()) continue;
        const engine::Bounds bounds = model.spins ? part->turningBounds() : part->bounds();
        box = box ? engine::Bounds::FromMinMax(glm::min(box->min(), bounds.min()), glm::max(box->max(), bounds.max()))
                  : bounds;
    }
    return box;
}

}  // namespace

void RoadAhead::Place(InteractablePoolable& thing) {
    std::vector<OnTheRoad>& road = LastSight().road;
    // A place in a list of an engine since reset is no place in this one.
    const auto place = static_cast<std::size_t>(thing._roadPlace);
    if (thing._roadPlace < 0 || place >= road.size() || road[place].thing.get() != &thing) {
        thing._roadPlace = static_cast<int>(road.size());
        road.push_back({.thing = engine::Ref(&thing)});
    }
    const auto* powerup = dynamic_cast<const Powerup*>(&thing);
    OnTheRoad& onTheRoad = road[thing._roadPlace];
    onTheRoad.nextLook = 0;
    onTheRoad.bubble = powerup && powerup->type == PowerupType::BUBBLE;
}

void RoadAhead::Remove(InteractablePoolable& thing) {
    const int place = std::exchange(thing._roadPlace, -1);
    const Sight* sight = engine::ExistingStatic<Sight>();
    if (sight && place >= 0 && static_cast<std::size_t>(place) < sight->road.size() &&
        sight->road[place].thing.get() == &thing)
        DropAt(place);
}

void RoadAhead::DropAt(std::size_t place) {
    std::vector<OnTheRoad>& road = LastSight().road;
    road[place] = road.back();
    road.pop_back();
    if (place == road.size()) return;
    if (InteractablePoolable* moved = road[place].thing.get()) moved->_roadPlace = static_cast<int>(place);
}

// Each thing within reach is boxed each frame. One further ahead than the longest look could bring within reach is left
// until the runner could have closed the gap, at the most closing speed, and one wholly behind the runner for a while.
void RoadAhead::LookAtTheRoad() {
    Sight& sight = LastSight();
    const float now = engine::Time::unscaledTime();
    for (std::size_t place = 0; place < sight.road.size();) {
        OnTheRoad& onTheRoad = sight.road[place];
        if (onTheRoad.nextLook > now) {
            ++place;
            continue;
        }
        InteractablePoolable* const found = onTheRoad.thing.get();
        if (!found || !found->gameObject().activeInHierarchy()) {
            if (found) found->_roadPlace = -1;
            DropAt(place);
            continue;
        }
        InteractablePoolable& thing = *found;
        ++place;
        std::optional<engine::Bounds> box = ModelsBox(thing);
        if (!box) continue;
        if (onTheRoad.bubble) box = Trails(*box, sight.speed);
        const float oncoming = sight.speed * thing.oncomingShare();
        if (box->max().z < sight.runner.z) {
            onTheRoad.nextLook = now + kBehindWait;
            continue;
        }
        // As in a sweep, the lens moves as it has lately moved, and the thing comes on by itself.
        const float nearing = std::max(0.f, sight.lensVelocity.z + oncoming) * RoadAhead::kLongestLook;
        const float gap = box->min().z - sight.runner.z - (sight.speed + oncoming) * RoadAhead::kReachSeconds - nearing;
        if (gap > 0) {
            onTheRoad.nextLook = now + gap / RoadAhead::kMostClosingSpeed;
            continue;
        }
        sight.things.push_back({*box, oncoming});
    }
}

namespace {

/// Whether this frame's look at the road is still to be taken: once a frame, while there is a run.
bool Look(Sight& sight, const engine::Camera& camera) {
    const int frame = engine::Time::frameCount();
    if (sight.frame == frame) return false;
    const engine::Vec3 lens = camera.transform().position();
    const float step = engine::Time::deltaTime();
    sight.lensVelocity = sight.frame == frame - 1 && step > 0 ? (lens - sight.lens) / step : engine::Vec3{0};
    sight.frame = frame;
    sight.lens = lens;
    sight.things.clear();
    sight.sweepsMade = 0;
    if (!PlayerController::player || !GameRuntime::Runtime) return false;
    sight.runner = PlayerController::player->transform().position();
    sight.speed = GameRuntime::Runtime->modifiedSpeed();
    return true;
}

bool Meet(const engine::Rect& a, const engine::Rect& b) {
    return a.min().x < b.max().x && b.min().x < a.max().x && a.min().y < b.max().y && b.min().y < a.max().y;
}

std::vector<Swept>& SweepOf(Sight& sight, const engine::Camera& camera, const engine::WorldProjector& lens,
                            float seconds) {
    const engine::Vec3 from = camera.transform().position();
    const engine::Quat facing = camera.transform().rotation();
    for (std::size_t made = 0; made < sight.sweepsMade; ++made) {
        Sweep& sweep = sight.sweeps[made];
        if (sweep.seconds == seconds && sweep.from == from && sweep.facing == facing) return sweep.swept;
    }
    if (sight.sweepsMade == sight.sweeps.size()) sight.sweeps.emplace_back();
    Sweep& sweep = sight.sweeps[sight.sweepsMade++];
    sweep.seconds = seconds;
    sweep.from = from;
    sweep.facing = facing;
    sweep.swept.clear();
    for (const Ahead& thing : sight.things) {
        const float closing = sight.speed + thing.oncoming;
        const auto at = [&](float share) {
            // The lens stays where it is, and the road moves by as the lens has lately moved along it.
            engine::Bounds box = thing.box;
            box.center -= sight.lensVelocity * (share * seconds);
            box.center.z -= thing.oncoming * (share * seconds);
            return box;
        };
        // The moments at which it is within reach, which follow one another since the road moves evenly.
        std::optional<float> first, last;
        for (const float share : kMoments) {
            const engine::Bounds box = at(share);
            // The runner keeps its place before the lens. A thing is behind it only once all of it is: a bubble that
            // the runner is taking still holds the trails that it is about to throw ahead.
            if (box.max().z < sight.runner.z) break;
            if (box.min().z - sight.runner.z > closing * RoadAhead::kReachSeconds) continue;
            if (!first) first = share;
            last = share;
        }
        if (!first) continue;
        // Moving in a straight line, it stays within the box around where it is at the first and at the last: where
        // all of that is before the lens, that box shows wherever the thing does between.
        const engine::Bounds from = at(*first), to = at(*last);
        const engine::Bounds whole =
            engine::Bounds::FromMinMax(glm::min(from.min(), to.min()), glm::max(from.max(), to.max()));
        if (lens.IsAhead(whole)) {
            sweep.swept.push_back({whole});
            continue;
        }
        for (const float share : kMoments) {
            if (share >= *first && share <= *last) sweep.swept.push_back({at(share)});
        }
    }
    return sweep.swept;
}

}  // namespace

bool RoadAhead::Clears(const engine::Rect& rect, float seconds) {
    const engine::Ref<engine::Camera> camera = engine::Camera::main();
    if (!camera) return true;
    Sight& sight = LastSight();
    if (Look(sight, *camera)) LookAtTheRoad();
    const engine::WorldProjector lens(*camera);
    // Most of the road lies below a message in the sky, and is told apart from it without a projection.
    const engine::Rect pixels = camera->pixelRect();
    const float bottom = (rect.min().y - pixels.position.y) / pixels.size.y;
    return std::ranges::none_of(SweepOf(sight, *camera, lens, std::min(seconds, kLongestLook)), [&](Swept& swept) {
        if (lens.ShowsBelow(swept.box, bottom)) return false;
        if (!std::exchange(swept.projected, true)) swept.seen = lens.ScreenRect(swept.box);
        return swept.seen && Meet(*swept.seen, rect);
    });
}

}  // namespace glitzway::runner
