/*
 * Turns stored stars into a button for each level and a sign for each decided gate, in a walk made
 * by the constructor. Once a level's button is settled, the gate after it, if any, goes to Decide,
 * which reads and updates the same running state: the current level, whether the path is stopped
 * and which gate last met its requirement. Whether that gate waits for its key is settled after
 * the loop, since the levels beyond it bear on the answer.
 */
#include "screens/map/map_walk.h"

#include <algorithm>

namespace glitzway::screens {

MapWalk::MapWalk(const MapResults& results) {
    int total = 0, starredInGroup = 0;
    for (int level = 1; level <= std::ssize(results.stars); ++level) {
        const int stars = results.stars[level - 1];
        // A star beyond the pending gate shows that it was passed already: with a gate after level
        // 3, one star on level 4 clears the flag, and the gate ends up Open, not Key.
        _pendingJustEarned = _pendingJustEarned && stars < 1;
        total += stars;
        starredInGroup += stars > 0;

        if (_currentLevel > 0 || _lockedGateMet || stars < 0) {
            _buttons.push_back(Button::Locked);
        } else if (stars == 0) {
            _buttons.push_back(Button::Current);
            _currentLevel = _restLevel = level;
            _shortOfGate = false;
        } else {
            _buttons.push_back(stars <= 3 ? Button::Finished : Button::None);
        }

        const int gate = results.layout.GateAfter(level);
        if (gate < 1 || gate > results.gatesDecided) continue;
        Decide(results, gate, level, total, starredInGroup);
        starredInGroup = 0;
    }
    if (_pending < 0) return;
    GateSign& pending = _gates[_pending];
    // A gate past the end of keyUsed counts as unused.
    const bool keyUnused = pending.gate >= std::ssize(results.keyUsed) || !results.keyUsed[pending.gate];
    pending.state = _pendingJustEarned && keyUnused ? Gate::Key : Gate::Open;
    if (pending.state == Gate::Key) _gateInHand = pending.gate;
}

void MapWalk::Decide(const MapResults& results, int gate, int level, int total, int starredInGroup) {
    const int required = gate < std::ssize(results.required) ? results.required[gate] : -1;
    const bool groupComplete = starredInGroup == results.layout.levelsBetweenGates;
    const bool currentFound = _currentLevel > 0;
    // Stars beyond what the gate asks for count towards the gates after it, not on its sign.
    const int counted = required >= 0 ? std::min(total, required) : total;
    GateSign& sign = _gates.emplace_back(GateSign{gate, Gate::Shut, counted, required});
    if (total >= required && currentFound) return;
    if (total >= required) {
        // The gate before gives up its wait, so at most one gate can end up with the key.
        if (_pending >= 0) _gates[_pending].state = Gate::Open;
        _pending = std::ssize(_gates) - 1;
        // A group with a level short of a star leaves the verdict of the gate before it standing.
        if (groupComplete) _pendingJustEarned = true;
    } else if (currentFound || !groupComplete) {
        if (starredInGroup == 0) sign.state = Gate::Blank;
        _lockedGateMet = true;
    } else if (gate < std::ssize(results.boughtOpen) && results.boughtOpen[gate]) {
        sign.state = Gate::Open;
        // A bought gate lifts the stop, so levels after it can be open again.
        _lockedGateMet = false;
    } else {
        // With three levels to a group, stars of 3, 2 and 1 and a requirement of 8, the total of 6
        // falls short and the path rests at level 3.
        sign.state = Gate::Locked;
        _gateInHand = gate;
        _restLevel = level;
        _shortOfGate = true;
        _lockedGateMet = true;
    }
}

const MapWalk::GateSign* MapWalk::key() const {
    for (const GateSign& sign : _gates) {
        if (sign.state == Gate::Key) return &sign;
    }
    return nullptr;
}

}  // namespace glitzway::screens
