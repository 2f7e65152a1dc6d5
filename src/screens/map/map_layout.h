#pragma once

namespace glitzway::screens {

/// Where levels and gates stand among the map's placeholders: X levels, then a gate, then X levels and so on. Levels
/// and gates count from 1; placeholder indexes from 0. Answers -1 for what is not there.
struct MapLayout {
    /// X, at least 1; P.
    int levelsBetweenGates = 1;
    int placeholders = 0;

    int gates() const { return placeholders / (levelsBetweenGates + 1); }
    int levels() const { return placeholders - gates(); }

    int IndexOfLevel(int level) const {
        if (level < 1 || level > levels()) return -1;
        return level - 1 + (level - 1) / levelsBetweenGates;
    }
    int IndexOfGate(int gate) const {
        if (gate < 1 || gate > gates()) return -1;
        return gate * (levelsBetweenGates + 1) - 1;
    }
    bool IsGate(int index) const { return (index + 1) % (levelsBetweenGates + 1) == 0; }
    /// The level at a placeholder; -1 for a gate.
    int LevelAt(int index) const {
        if (index < 0 || index >= placeholders || IsGate(index)) return -1;
        return (levelsBetweenGates * (index + 1) - 1) / (levelsBetweenGates + 1) + 1;
    }
    /// The gate at a placeholder; -1 for a level.
    int GateAt(int index) const {
        if (index < 0 || index >= placeholders || !IsGate(index)) return -1;
        return (index + 1) / (levelsBetweenGates + 1);
    }
    /// The gate that follows a level, or 0 when another level does.
    int GateAfter(int level) const { return level % levelsBetweenGates == 0 ? level / levelsBetweenGates : 0; }
};

}  // namespace glitzway::screens
