#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

namespace glitzway::screens {

/// One line of the friends' standings.
struct Standing {
    std::string name;
    int score = 0;
    std::string pictureUrl;
    bool isPlayer = false;
    /// Among everybody, including those left out to make room.
    int rank = 0;

    bool operator==(const Standing&) const = default;
};

/// Who stands where: the friends and the player by best score, highest first (ties in the order given, the player
/// last), ranked from 1 and cut to the lines there are. The player keeps the last line when they rank below it.
/// Without friends there are no standings, not even the player's.
struct Standings {
    std::size_t mostRows = 1;

    std::vector<Standing> Of(std::vector<Standing> friends, Standing player) const {
        if (friends.empty()) return {};
        player.isPlayer = true;
        friends.push_back(std::move(player));
        std::ranges::stable_sort(friends, std::greater(), &Standing::score);
        for (std::size_t i = 0; i < friends.size(); ++i) friends[i].rank = static_cast<int>(i) + 1;
        if (friends.size() <= mostRows) return friends;
        const auto you = std::ranges::find_if(friends, &Standing::isPlayer);
        const auto lastLine = friends.begin() + static_cast<std::ptrdiff_t>(mostRows) - 1;
        if (you > lastLine) std::rotate(lastLine, you, you + 1);
        friends.resize(mostRows);
        return friends;
    }
};

}  // namespace glitzway::screens
