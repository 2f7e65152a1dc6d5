#pragma once

#include <vector>

#include "screens/map/map_layout.h"

namespace glitzway::screens {

/// The stored results that decide the map: each level's stars (from level 1; −1 where none are stored), and by gate
/// number (entry 0 unused) each gate's requirement, whether it was bought open and whether its key was used. Only
/// gates numbered up to `gatesDecided` are decided.
struct MapResults {
    MapLayout layout;
    std::vector<int> stars;
    std::vector<int> required;
    std::vector<bool> boughtOpen;
    std::vector<bool> keyUsed;
    int gatesDecided = 0;
};

/// How the map reads its results, walking the levels in order: the first open level without a star is the current
/// level, and every level after it, or after a gate that stays shut, is locked. A gate opens by itself once every level
/// of its group has a star and the total reaches its requirement; the newest such gate waits for its key while no
/// level beyond it has a star and its key was never used. A complete group short of stars stops the path at a gate
/// that may be tapped and bought open. Values in, values out.
class MapWalk {
public:
    enum class Button { Locked, Current, Finished, None };
    enum class Gate {
        /// Shut, showing its count: its group is not complete yet, or the current level comes before it.
        Shut,
        /// Shut with no count: no level of its group has a star yet.
        Blank,
        /// Stops the path; a tap offers it for Edgars.
        Locked,
        Open,
        /// Earned just now: the key panel opens it.
        Key,
    };
    struct GateSign {
        int gate = 0;
        Gate state = Gate::Shut;
        /// The stars up to this gate, at most those it asks for, and those it asks for: a gate whose stars are
        /// all there reads "40/40" however many more were won.
        int collected = 0, required = 0;
    };

    explicit MapWalk(const MapResults& results);

    /// By level, from level 1.
    const std::vector<Button>& buttons() const { return _buttons; }
    /// The gates decided, in order.
    const std::vector<GateSign>& gates() const { return _gates; }
    /// The current level, or −1 when every level has a star or is locked.
    int currentLevel() const { return _currentLevel; }
    /// The level that the camera comes to rest by, or −1; `shortOfGate` when it stops short of a locked gate after it.
    int restLevel() const { return _restLevel; }
    bool restsShortOfGate() const { return _shortOfGate; }
    /// The gate that the gate panel or the key acts on, or −1 when none was met.
    int gateInHand() const { return _gateInHand; }
    /// The key's gate, or −1.
    const GateSign* key() const;

private:
    void Decide(const MapResults& results, int gate, int level, int total, int starredInGroup);

    std::vector<Button> _buttons;
    std::vector<GateSign> _gates;
    int _currentLevel = -1, _restLevel = -1, _gateInHand = -1;
    bool _shortOfGate = false;
    /// While walking: the gate that met its requirement last (its index in `_gates`), whether it was earned by the
    /// group just before it, and whether a shut gate has stopped the path.
    int _pending = -1;
    bool _pendingJustEarned = false, _lockedGateMet = false;
};

}  // namespace glitzway::screens
