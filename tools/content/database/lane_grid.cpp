/*
 * Turns two kinds of content rows into track data: segments drawn as text, and scenery sets.
 * GridReader fills a LaneGrid from the row, then walks the characters of each lane, looks them up
 * in the legend and places what they stand for in one segment. The layer "lanes" must be read
 * before "above", because it leaves in the footings the heights and luids that the second layer
 * builds on. Scenery sets share no such state and are converted in one pass.
 */
#include "content/database/lane_grid.h"

#include <array>

#include <nlohmann/json.hpp>

namespace glitzway::content {
namespace {

using namespace runner;
using engine::ContentError;
using engine::Json;
using engine::Vec3;

constexpr std::size_t kLanes = 3;
constexpr auto kCellsPerTile = static_cast<std::size_t>(TRACK_TILE_LENGTH);
/// Both stand for nothing. The second shows where a wide obstacle in the middle lane reaches.
constexpr std::string_view kBlanks = ".|";

enum class Marker { None, Powerup, Premium, Arc };

void DescribeEnum(engine::EnumNames<Marker>& names) {
    names.InOrder({"None", "Powerup", "Premium", "Arc"});
}

/// What one character of a grid stands for.
struct Symbol {
    void Describe(engine::Fields& fields) {
        fields("obstacle", obstacle);
        fields("pickup", pickup);
        fields("marker", marker);
        fields("item", item);
        fields("length", length);
        fields("roof", roof);
        fields("ramp", ramp);
        fields("carries", carries);
        fields("height", height);
    }

    std::string obstacle;
    std::string pickup;
    Marker marker = Marker::None;
    AbsoluteMarker::SpawnItem item = AbsoluteMarker::SpawnItem::None;
    std::size_t length = 1;
    float roof = 0;
    bool ramp = false;
    bool carries = false;
    float height = 0;
};

struct LaneGrid {
    void Describe(engine::Fields& fields) {
        fields("id", id);
        fields("zone", about.zone);
        fields("type", about.segmentType);
        fields("wait", about.waitCycleLength);
        fields("tags", about.tags);
        fields("speed", speed);
        fields("scenery", scenery);
        fields("legend", legend);
        fields("lanes", lanes);
        fields("above", above);
    }

    std::string id;
    TrackSegmentDescription about;
    engine::Vec2 speed;
    std::vector<std::string> scenery;
    std::map<std::string, Symbol> legend;
    std::vector<std::string> lanes, above;
};

// Good for one Read: a second would append to the same segment. It keeps a reference to the row,
// to locate errors, so the row must outlive it.
class GridReader {
public:
    explicit GridReader(const Json& row) : _row(row) { engine::ReadContent(row, _grid); }

    TrackSegmentConfigData Read() {
        if (_grid.lanes.empty()) throw ContentError(_row, "a segment needs 'lanes'");
        const std::size_t cells = _grid.lanes.front().size();
        if (cells == 0 || cells % kCellsPerTile != 0) {
            throw ContentError(_row.at("lanes")[0],
                               fmt::format("{} characters are no whole number of tiles of 3", cells));
        }
        // Besides the footings, this fixes the length that ReadLane holds every line of both
        // layers to.
        _footings.fill(std::vector<Footing>(cells));
        ReadLayer("lanes", _grid.lanes);
        if (!_grid.above.empty()) ReadLayer("above", _grid.above);

        // `about` is bound to the segment's copy, not to the grid's, so the changes below reach
        // the result. The length must be set before the scenery sets take it: 12 characters in
        // tiles of 3 make 4.
        TrackSegmentDescription& about = _segment.generalParameters = _grid.about;
        _segment.id = about.name = _grid.id;
        about.length = static_cast<int>(cells / kCellsPerTile);
        about.minDifficulty = _grid.speed.x;
        about.maxDifficulty = _grid.speed.y;
        for (const std::string& set : _grid.scenery) _segment.acceptableScenerySets.push_back({set, about.length});
        return _segment;
    }

private:
    /// What a cell offers to whatever is drawn above it.
    struct Footing {
        float height = 0;
        int luid = kNoLuid;
    };

    void ReadLayer(const char* key, const std::vector<std::string>& lines) {
        if (lines.size() != kLanes) throw ContentError(_row.at(key), "there are three lanes: left, middle and right");
        for (std::size_t lane = 0; lane < kLanes; ++lane) ReadLane(_row.at(key)[lane], lines[lane], lane);
    }

    void ReadLane(const Json& node, const std::string& line, std::size_t lane) {
        if (line.size() != _footings[lane].size()) {
            throw ContentError(node,
                               fmt::format("this lane is {} long, the first {}", line.size(), _footings[lane].size()));
        }
        // At the last symbol the search gives npos, which is greater than any size and ends the
        // loop; a lane of blanks places nothing.
        for (std::size_t cell = line.find_first_not_of(kBlanks); cell < line.size();) {
            const char letter = line[cell];
            const auto entry = _grid.legend.find({letter});
            if (entry == _grid.legend.end()) throw ContentError(node, fmt::format("the legend has no '{}'", letter));
            const Symbol& symbol = entry->second;
            // A symbol fills exactly `length` equal characters: at length 3, "BBB" is one,
            // "BBBBBB" is two in a row and "BB" is an error, also at the end of the line, where
            // compare sees a shorter text. Length 0 is refused because the search below would find
            // the same cell for ever.
            if (symbol.length == 0 || line.compare(cell, symbol.length, std::string(symbol.length, letter)) != 0) {
                throw ContentError(node, fmt::format("'{}' is {} long", letter, symbol.length));
            }
            Place(symbol, lane, cell);
            cell = line.find_first_not_of(kBlanks, cell + symbol.length);
        }
    }

    void Place(const Symbol& symbol, std::size_t lane, std::size_t cell) {
        // A copy, since an obstacle overwrites these cells: a pickup or marker of the same symbol
        // still takes its height and luid from below, not from its own obstacle.
        const Footing footing = _footings[lane][cell];
        // x is -1, 0 or 1 from left to right, and z is the middle of the symbol: length 3 at cell
        // 6 gives 7.5. The height comes from the footing under the first cell alone, even for a
        // long symbol.
        const Vec3 position{static_cast<float>(lane) - 1, footing.height + symbol.height,
                            static_cast<float>(cell) + static_cast<float>(symbol.length) / 2};

        if (!symbol.obstacle.empty()) {
            // An obstacle that carries gets a fresh luid, which the pickups and spawners drawn
            // above it repeat. Above any other obstacle they get kNoLuid.
            const int luid = symbol.carries ? ++_segment.lastLuid : kNoLuid;
            _segment.obstacleDescriptions.push_back(
                {.prefabName = symbol.obstacle, .localPosition = position, .luid = luid});
            for (std::size_t i = 0; i < symbol.length; ++i) {
                // A ramp climbs in equal steps to its full roof in the last cell: length 3 and
                // roof 1.5 leave 0.5, 1 and 1.5 above the footing. Otherwise each cell has the
                // full roof.
                const float share = symbol.ramp ? static_cast<float>(i + 1) / static_cast<float>(symbol.length) : 1;
                _footings[lane][cell + i] = {footing.height + symbol.roof * share, luid};
            }
        }
        if (!symbol.pickup.empty()) {
            _segment.pickupDescriptions.push_back(
                {.prefabName = symbol.pickup, .localPosition = position, .luid = footing.luid});
        }
        const SpawnerDescription spawner{.localPosition = position, .item = symbol.item, .luid = footing.luid};
        if (symbol.marker == Marker::Powerup) _segment.powerupDescriptions.push_back(spawner);
        if (symbol.marker == Marker::Premium) _segment.hardCurrencyDescriptions.push_back(spawner);
        if (symbol.marker == Marker::Arc) _segment.coinArcDescriptions.push_back(spawner);
    }

    const Json& _row;
    LaneGrid _grid;
    std::array<std::vector<Footing>, kLanes> _footings;
    TrackSegmentConfigData _segment;
};

struct PropSource {
    void Describe(engine::Fields& fields) {
        fields("prop", prop);
        fields("at", at);
        fields("turn", turn);
    }

    std::string prop;
    Vec3 at;
    float turn = 0;
};

struct ScenerySource {
    void Describe(engine::Fields& fields) {
        fields("id", id);
        fields("zone", zone);
        fields("floor", floor);
        fields("tiles", tiles);
        fields("props", props);
    }

    std::string id;
    TrackSegmentZone zone = TrackSegmentZone::STREET;
    std::string floor;
    int tiles = 0;
    std::vector<PropSource> props;
};

}  // namespace

TrackSegmentConfigData ReadLaneGrid(const Json& row) {
    return GridReader(row).Read();
}

ScenerySetConfigData ReadScenerySet(const Json& row) {
    ScenerySource source;
    engine::ReadContent(row, source);

    ScenerySetConfigData set{.id = source.id, .name = source.id, .zone = source.zone};
    for (int i = 0; i < source.tiles; ++i) {
        // With tiles of 3 the centres lie at 1.5, 4.5, 7.5 and so on, so the first tile begins at
        // 0.
        const Vec3 middle{0, 0, (static_cast<float>(i) + 0.5f) * TRACK_TILE_LENGTH};
        set.trackTileDescriptions.push_back({.prefabName = source.floor, .localPosition = middle});
    }
    for (const auto& [prop, at, turn] : source.props) {
        set.propDescriptions.push_back(
            {.prefabName = prop, .localPosition = at, .localRotation = engine::AngleAxis(turn, engine::kUp)});
    }
    return set;
}

}  // namespace glitzway::content
