/*
 * Builds a segment out of pooled objects over many frames and later takes it apart again.
 * CreateAll puts up tiles, props, obstacles, pickups, coin arcs, the premium item and power-ups in
 * that order, and each object placed is noted in one of the segment's lists. Obstacles come before
 * pickups because a pickup looks up its carrier among them. The run's timers decide whether a fan,
 * a premium item or a random power-up is due. FreeSome works from the same lists, so an object
 * missing from them would not go back to its pool.
 */
#include "runner/track/segment_builder.h"

#include <limits>
#include <ranges>

#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "runner/events/core_event_manager.h"
#include "runner/player/player_controller.h"
#include "runner/runtime/game_runtime.h"
#include "runner/track/powerup_table.h"
#include "runner/track/track_log.h"
#include "runner/triggers/interaction_manager.h"
#include "runner/world/obstacle.h"
#include "runner/world/pickup.h"
#include "runner/world/waypoint.h"
#include "util/collections/list_extensions.h"

namespace glitzway::runner {

using engine::Random;
using engine::Ref;
using engine::Transform;
using util::IListExtensions::GetRandomItem;
using Segment = TrackSegmentRuntimeData;

namespace {

/// A coin arc reaches this share of the way that the runner covers while rising, to either side of its middle.
constexpr float kArcReach = 0.9f;
constexpr float kArcCoinsPerUnit = 1.2f;
constexpr float kLaneWidth = 1;

// The parent is set first, because the position is meant relative to the segment's root.
void Place(const Segment& segment, Transform& object, engine::Vec3 position) {
    object.SetParent(segment.rootObject, engine::Keep::LocalPose);
    object.SetLocalPosition(position);
}

void PlaceScenery(const Segment& segment, std::vector<Ref<Transform>>& list, Transform& object, engine::Vec3 position) {
    list.emplace_back(object);
    Place(segment, object, position);
    // Switched on last, when it already stands in its place.
    object.gameObject().SetActive(true);
}

void PlaceObstacle(Segment& segment, const TrackObjectDescription& description) {
    const Ref<Obstacle> obstacle = Obstacle::Create(description.prefabName);
    if (!obstacle) return;
    obstacle->ResetFromPool();
    segment.obstacles.push_back(obstacle);
    Place(segment, obstacle->transform(), description.localPosition);
    // Only obstacles with a local id can carry something; kNoLuid is kept out of the list, so a
    // pickup with that id finds no carrier.
    if (description.luid != kNoLuid) segment.parents.emplace_back(description.luid, obstacle->transform());

    // Measured once the obstacle is placed. One that is 1.5 wide blocks all lanes, while one of
    // exactly 1 stays in the lane of its x.
    const bool isWide = obstacle->selfCollider().bounds().size().x > kLaneWidth;
    obstacle->SetLane(isWide ? kAllLanes : LaneAt(description.localPosition.x));
    obstacle->waypoint().UpdatePosition();
}

// Sets the pickup up under the segment's root, then hands it to the carrier with its local id, if
// there is one. Its lane comes from the position in the segment, before any carrier takes it.
void PlacePickup(Segment& segment, Pickup& pickup, engine::Vec3 position, const engine::Quat& rotation,
                 engine::Vec3 scale, int luid) {
    pickup.ResetFromPool();
    segment.pickups.emplace_back(pickup);
    Place(segment, pickup.transform(), position);
    pickup.transform().SetLocalRotation(rotation);
    pickup.transform().SetLocalScale(scale);
    pickup.SetLane(LaneAt(position.x));
    // Searched from the newest, so if two obstacles share an id the one placed later carries the
    // pickup.
    for (const auto& [id, carrier] : std::views::reverse(segment.parents)) {
        if (id == luid) return pickup.transform().SetParent(carrier);
    }
}

void SpawnAt(Segment& segment, const SpawnerDescription& marker, std::string_view id) {
    if (const Ref<Pickup> pickup = Pickup::Create(id)) {
        PlacePickup(segment, *pickup, marker.localPosition, marker.localRotation, engine::Vec3(1), marker.luid);
    }
}

}  // namespace

void SegmentBuilder::Preload(const TrackSegmentConfigData& row) {
    for (const auto& obstacle : row.obstacleDescriptions) Obstacle::Pool().PreloadObject(obstacle.prefabName, 1);
    for (const auto& pickup : row.pickupDescriptions) Pickup::Pool().PreloadObject(pickup.prefabName, 1);
}

void SegmentBuilder::Preload(const ScenerySetConfigData& scenery) {
    for (const auto& tile : scenery.trackTileDescriptions) _trackTilesPool.PreloadObject(tile.prefabName, 1);
    for (const auto& prop : scenery.propDescriptions) _propsPool.PreloadObject(prop.prefabName, 1);
}

// Call it once the table is finished; an empty table preloads nothing.
void SegmentBuilder::PreloadPowerups() {
    for (const WeightedItem& powerup : _powerups.availablePowerups()) Pickup::Pool().PreloadObject(powerup.name, 1);
}

// Yields after each tile, prop, obstacle and arc, even when its template was missing, so the
// number of steps for these follows from the descriptions alone.
engine::Coroutine SegmentBuilder::CreateAll(Segment& segment) {
    constexpr engine::NextFrame kNextFrame;
    const TrackSegmentConfigData& row = *segment.segmentData;

    LogTrack("BY FRAME TILES");
    for (const TrackTileDescription& description : segment.sceneryData->trackTileDescriptions) {
        if (const Ref<Transform> tile = _trackTilesPool.Obtain(description.prefabName)) {
            PlaceScenery(segment, segment.tiles, *tile, description.localPosition);
        }
        co_yield kNextFrame;
    }

    LogTrack("BY FRAME SCENERY");
    for (const PropDescription& description : segment.sceneryData->propDescriptions) {
        if (const Ref<Transform> prop = _propsPool.Obtain(description.prefabName)) {
            prop->SetLocalRotation(description.localRotation);
            PlaceScenery(segment, segment.props, *prop, description.localPosition);
        }
        co_yield kNextFrame;
    }

    LogTrack("BY FRAME OBSTACLES");
    for (const TrackObjectDescription& description : row.obstacleDescriptions) {
        PlaceObstacle(segment, description);
        co_yield kNextFrame;
    }

    LogTrack("BY FRAME PICKUPS");
    // All pickups go up in a single step, when every obstacle that might carry one is in place.
    PlacePickups(segment);
    for (const SpawnerDescription& marker : row.coinArcDescriptions) {
        PlaceCoinArc(segment, marker);
        co_yield kNextFrame;
    }

    LogTrack("BY FRAME EDGARS");
    // The frame is given up only if something was placed.
    if (PlacePremiumItem(segment)) co_yield kNextFrame;

    if (!row.powerupDescriptions.empty()) {
        LogTrack("BY FRAME POWERUPS");
        for (const SpawnerDescription& marker : std::views::reverse(row.powerupDescriptions)) {
            // A marker without an item of its own is left to the random draw below. Markers that
            // name one are filled whether or not the power-up timer is ready.
            if (marker.item == AbsoluteMarker::SpawnItem::None) continue;
            SpawnAt(segment, marker, AbsoluteMarker::GetItemId(marker.item));
            CoreEventManager::Events->spawnPowerup();
            co_yield kNextFrame;
        }
        if (PlaceRandomPowerup(segment)) co_yield kNextFrame;
    }

    // Held back to the very end, when the pickups hang on their carriers. A routine destroyed
    // before this leaves the obstacles uninitialized.
    for (const Ref<Obstacle>& obstacle : segment.obstacles) obstacle->Initialize();
}

// While the tourist timer is ready, at most one fan appears: each Buff is created just to learn
// its type, goes straight back to the pool, and leaves its spot as a candidate. Otherwise Buffs
// are placed like other pickups.
void SegmentBuilder::PlacePickups(Segment& segment) {
    const bool pickOneFan = GameRuntime::Runtime->tourist.isReady();
    for (const TrackObjectDescription& description : segment.segmentData->pickupDescriptions) {
        const Ref<Pickup> pickup = Pickup::Create(description.prefabName);
        if (pickOneFan && pickup.As<Buff>()) {
            // Points into the segment's config row. PickTourist empties the list before this
            // method ends, so no pointer is kept from one segment to the next.
            _tempTouristList.push_back(&description);
            Pickup::FreeToPool(*pickup);
        } else if (pickup) {
            PlacePickup(segment, *pickup, description.localPosition, description.localRotation, description.localScale,
                        description.luid);
        }
    }
    PickTourist(segment);
}

void SegmentBuilder::PickTourist(Segment& segment) {
    if (_tempTouristList.empty()) return;
    const TrackObjectDescription& spot = *GetRandomItem(_tempTouristList);
    _tempTouristList.clear();

    // Fans stand on a side: a spot in the middle counts as right, and the template is chosen for
    // that side.
    const Lane lane = LaneAt(spot.localPosition.x) == Lane::LEFT ? Lane::LEFT : Lane::RIGHT;
    if (const Ref<Pickup> fan = Pickup::Create(Buff::GetRandomTouristPrefabName(lane))) {
        PlacePickup(segment, *fan, spot.localPosition, spot.localRotation, spot.localScale, kNoLuid);
        // Has to follow PlacePickup, which sets the lane by position and would leave a middle spot
        // in the middle lane.
        fan->SetLane(lane);
    }
    // Not reached when the segment had no spot for a fan, so the timer stays ready for the next
    // segment.
    GameRuntime::Runtime->tourist.ResetCooldown();
}

Ref<Arc> SegmentBuilder::CreateArc(Segment& segment) {
    const Ref<Arc> arc = _arcPool.Obtain(Arc::kId);
    arc->gameObject().SetActive(true);
    return segment.arcs.emplace_back(arc);
}

// Shapes the arc to the runner's jump at the present speed. At speed 10 with a jump duration of
// 0.5 the rise covers 5, and the arc reaches 5 * 0.9 = 4.5 to either side. Until the runner's own
// jump duration is above 0, the jump from the settings and the level's lowest speed stand in.
void SegmentBuilder::PlaceCoinArc(Segment& segment, const SpawnerDescription& marker) {
    const GameRuntime& runtime = *GameRuntime::Runtime;
    float rise = runtime.currentLevelConfig().speedRange.min * settings.jumpDuration;
    float height = settings.jumpHeight;
    if (const PlayerController& player = *PlayerController::player; player.defaultJumpDuration() > 0) {
        rise = runtime.speed() * player.defaultJumpDuration();
        height = player.defaultJumpHeight();
    }
    const Ref<Arc> arc = CreateArc(segment);
    arc->SpawnArc(rise * kArcReach, height, kArcCoinsPerUnit, Arc::Origin::MIDDLE);
    Place(segment, arc->transform(), marker.localPosition);
}

// Needs a marker, then a ready timer or spawnOneTimer, then a lucky draw. The newcomer setting
// passes over the timer but not over the level's spawn chance.
bool SegmentBuilder::PlacePremiumItem(Segment& segment) {
    const std::vector<SpawnerDescription>& markers = segment.segmentData->hardCurrencyDescriptions;
    const GameRuntime& runtime = *GameRuntime::Runtime;
    if (markers.empty() || !(runtime.hardCurrency.isReady() || settings.spawnOneTimer)) return false;
    // With a chance of 0.3, draws below 0.3 go on; with 0 none does.
    if (Random().Value() >= runtime.currentLevelConfig().hardCurrencySpawnChance) return false;

    const SpawnerDescription& marker = GetRandomItem(markers);
    // The chance is that of a box, so with 0.2 a draw above 0.2 gives the plain currency. The rare
    // box below works the same way: a draw above its chance gives the ordinary one.
    if (settings.spawnOneTimer || Random().Value() > settings.mysteryBoxSpawnChance) {
        SpawnAt(segment, marker, "HardCurrency");
    } else {
        SpawnAt(segment, marker,
                Random().Value() > settings.mysteryBoxRareSpawnChance ? "MysteryBox" : "MysteryBoxRare");
    }
    // The timer is not reset here, unlike the tourist's; this method only sends the event.
    CoreEventManager::Events->spawnHardCurrency();
    return true;
}

// The caller has made sure that there are markers to choose from. False means that nothing was
// tried, because the timer isn't ready or the table gave no name.
bool SegmentBuilder::PlaceRandomPowerup(Segment& segment) {
    if (!GameRuntime::Runtime->powerup.isReady()) {
        LogTrack("POWERUP not created beacuse chance/weight was wrong!!");
        return false;
    }
    const SpawnerDescription& marker = GetRandomItem(segment.segmentData->powerupDescriptions);
    const std::string name = _powerups.PickPowerup();
    if (name.empty()) return false;
    SpawnAt(segment, marker, name);
    CoreEventManager::Events->spawnPowerup();
    return true;
}

void SegmentBuilder::FreeAll(Segment& segment, InteractionManager& effects) {
    FreeSome(segment, effects, std::numeric_limits<int>::max());
}

// Each list from its end: an obstacle that carries another was placed before it, and a root's children are found from
// their end as they go.
int SegmentBuilder::FreeSome(Segment& segment, InteractionManager& effects, int most) {
    // One count runs through all the lists: with `most` at 5 and three tiles left, two objects of
    // the next lists can still go.
    int freed = 0;
    const auto freeFromEnd = [&](auto& objects, auto free) {
        while (freed < most && !objects.empty()) {
            // A copy, so that the reference outlives the pop and the object is already off the
            // list when it is freed.
            const auto object = objects.back();
            objects.pop_back();
            freed += free(*object);
        }
    };
    freeFromEnd(segment.tiles, [this](Transform& tile) {
        _trackTilesPool.Free(tile);
        return 1;
    });
    freeFromEnd(segment.particles, [&](engine::ParticleSystem& particle) {
        effects.FreeToPool(particle);
        return 1;
    });
    freeFromEnd(segment.arcs, [this](Arc& arc) {
        // Counted before FreeAll gives the coins up. An arc goes whole: with ten coins it counts
        // as 11, which can take the total past `most`.
        const int coins = static_cast<int>(arc.spawnedObjects().size());
        arc.FreeAll();
        _arcPool.Free(arc);
        return coins + 1;
    });
    // Ahead of the obstacles, since a pickup may be the child of one and would otherwise go into
    // the pool along with it.
    freeFromEnd(segment.pickups, [](Pickup& pickup) {
        Pickup::FreeToPool(pickup);
        return 1;
    });
    freeFromEnd(segment.obstacles, [](Obstacle& obstacle) {
        Obstacle::FreeToPool(obstacle);
        return 1;
    });
    freeFromEnd(segment.props, [this](Transform& prop) {
        _propsPool.Free(prop);
        return 1;
    });
    // The carriers are forgotten only when the last object has gone. Left in place, their ids
    // could match pickups of whatever is built in this segment next.
    if (segment.empty()) segment.parents.clear();
    return freed;
}

}  // namespace glitzway::runner
