/*
 * Searches for the best commands by playing copies of a ghost forward, one beat at a time. Extend
 * tries the choices on each surviving node and merges like results; FindPlan stacks these beats,
 * then follows the parent indices back from the best last node. The copies share one course, which
 * must reach kBeatFrames frames ahead for each beat: 8 beats need 40 moments after the present.
 */
#include "drive/autoplay/planner.h"

#include <algorithm>
#include <unordered_map>

namespace glitzway::drive {
namespace {

using runner::PlayerCommands;
using enum PlayerCommands;

constexpr PlayerCommands kChoices[] = {NONE, TURN_LEFT, TURN_RIGHT, JUMP, ROLL};
/// Keeps the hands still when nothing is to be gained.
constexpr float kSwipeCost = 0.8f;

/// One beat of one way.
struct Node {
    Ghost ghost;
    PlayerCommands command = NONE;
    /// In the beat before.
    std::size_t parent = 0;
};
using Beat = std::vector<Node>;

/// Answers whether the command was of any use.
bool PlayBeat(Node& node) {
    Ghost& ghost = node.ghost;
    for (int frame = 0; frame < kSwipeLag; ++frame) ghost.Step();
    const bool obeys = ghost.CanObey(node.command);
    if (obeys) ghost.Obey(node.command);
    for (int frame = kSwipeLag; frame < kBeatFrames; ++frame) ghost.Step();
    if (node.command != NONE) ghost.score -= kSwipeCost;
    return obeys;
}

/// The living ways that go one beat further.
Beat Extend(const Beat& previous, std::span<const PlayerCommands> choices) {
    Beat next;
    std::unordered_map<std::uint64_t, std::size_t> placeOfLike;
    for (std::size_t parent = 0; parent < previous.size(); ++parent) {
        for (PlayerCommands command : choices) {
            if (command != NONE && previous[parent].command != NONE) continue;
            Node node{previous[parent].ghost, command, parent};
            // Among free choices a command without effect is dropped, as NONE does the same for
            // less. A settled command is the only choice, so it stays even if it does nothing.
            if (!PlayBeat(node) && choices.size() > 1) continue;
            if (node.ghost.isDead()) continue;

            // Swiping and idle ways are kept apart, because after a swipe the next beat must be
            // idle.
            const std::uint64_t key = std::uint64_t{node.ghost.likeness()} * 2 + (command != NONE);
            const auto [place, isNew] = placeOfLike.try_emplace(key, next.size());
            if (isNew) {
                next.push_back(node);
            } else if (node.ghost.score > next[place->second].ghost.score) {
                next[place->second] = node;
            }
        }
    }
    return next;
}

}  // namespace

Plan FindPlan(const Ghost& start, std::span<const PlayerCommands> settled, int beats) {
    std::vector<Beat> ways{{Node{start}}};
    for (std::size_t beat = 0; beat < static_cast<std::size_t>(beats); ++beat) {
        Beat next = Extend(ways.back(), beat < settled.size() ? settled.subspan(beat, 1) : kChoices);
        if (next.empty()) break;
        ways.push_back(std::move(next));
    }

    // If every way dies early, the beats after the longest one keep their settled command or NONE.
    // The plan must be at least as long as settled, which is copied into it.
    Plan plan(static_cast<std::size_t>(beats), NONE);
    std::ranges::copy(settled, plan.begin());
    const auto best = std::ranges::max_element(ways.back(), {}, [](const Node& node) { return node.ghost.score; });
    auto place = static_cast<std::size_t>(best - ways.back().begin());
    for (std::size_t beat = ways.size() - 1; beat > 0; --beat) {
        plan[beat - 1] = ways[beat][place].command;
        place = ways[beat][place].parent;
    }
    return plan;
}

}  // namespace glitzway::drive
