#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/routines/coroutine.h"
#include "runner/track/track_config.h"
#include "runner/world/arc.h"
#include "runner/world/component_pool.h"

namespace glitzway::engine {
class ParticleSystem;
}

namespace glitzway::runner {

class InteractionManager;
class Obstacle;
class PowerupTable;

/// One segment standing in the world, and everything that has to go back to a pool with it.
struct TrackSegmentRuntimeData {
    float length() const { return static_cast<float>(sceneryData->trackTileDescriptions.size()) * TRACK_TILE_LENGTH; }
    float end() const { return rootObject->position().z + length(); }
    /// Whether everything has gone back to the pools.
    bool empty() const {
        return tiles.empty() && props.empty() && obstacles.empty() && pickups.empty() && arcs.empty() &&
               particles.empty();
    }

    SegmentRow segmentData;
    SceneryRow sceneryData;
    engine::Ref<engine::Transform> rootObject;
    std::vector<engine::Ref<engine::Transform>> tiles;
    std::vector<engine::Ref<engine::Transform>> props;
    std::vector<engine::Ref<Obstacle>> obstacles;
    std::vector<engine::Ref<Pickup>> pickups;
    std::vector<engine::Ref<Arc>> arcs;
    std::vector<engine::Ref<engine::ParticleSystem>> particles;
    /// The obstacles that carry something, by local id.
    std::vector<std::pair<int, engine::Ref<engine::Transform>>> parents;
};

/// Fills segments with pooled objects, and empties them again. An object whose template is missing is left out.
class SegmentBuilder {
public:
    struct Settings {
        /// Of a premium marker showing a box rather than an Edgar, and of that box being rare.
        float mysteryBoxSpawnChance = 0;
        float mysteryBoxRareSpawnChance = 0;
        /// A newcomer's Edgars ignore their timer, and are never boxes.
        bool spawnOneTimer = false;
        /// The jump that coin arcs are shaped for until the runner has one of its own.
        float jumpHeight = 0;
        float jumpDuration = 0;
    };

    explicit SegmentBuilder(const PowerupTable& powerups) : _powerups(powerups) {}

    /// Makes one instance of each template that the row, the set or the power-up table needs.
    void Preload(const TrackSegmentConfigData& row);
    void Preload(const ScenerySetConfigData& scenery);
    void PreloadPowerups();

    /// Places about one object a step. The segment must stay where it is until the routine ends or is destroyed.
    engine::Coroutine CreateAll(TrackSegmentRuntimeData& segment);
    /// An empty arc that is freed with that segment.
    engine::Ref<Arc> CreateArc(TrackSegmentRuntimeData& segment);
    void FreeAll(TrackSegmentRuntimeData& segment, InteractionManager& effects);
    /// Frees about `most` of its objects, an arc counting with its coins, and answers how many it freed: the tiles
    /// first, which a segment being built takes first, then what a carrier may carry ahead of the carriers.
    int FreeSome(TrackSegmentRuntimeData& segment, InteractionManager& effects, int most);

    Settings settings;

private:
    void PlaceCoinArc(TrackSegmentRuntimeData& segment, const SpawnerDescription& marker);
    void PlacePickups(TrackSegmentRuntimeData& segment);
    void PickTourist(TrackSegmentRuntimeData& segment);
    bool PlacePremiumItem(TrackSegmentRuntimeData& segment);
    bool PlaceRandomPowerup(TrackSegmentRuntimeData& segment);

    const PowerupTable& _powerups;
    ComponentPool<engine::Transform> _trackTilesPool{"TrackTiles/"};
    ComponentPool<engine::Transform> _propsPool{"Scenery/"};
    ComponentPool<Arc> _arcPool{"Specials/"};
    std::vector<const TrackObjectDescription*> _tempTouristList;
};

}  // namespace glitzway::runner
