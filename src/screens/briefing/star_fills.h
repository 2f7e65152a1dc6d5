#pragma once

#include <array>

namespace glitzway::screens {

/// How full the briefing's three star gauges are, from the objective's three amounts, the best progress made and the
/// stars already won. A star won fills its gauge and those before it whatever the progress says. Shares are not
/// clamped: with two stars won but progress below the second amount, the third gauge's share is below 0.
struct StarFills {
    static constexpr int kStars = 3;

    int one = 0;
    int two = 0;
    int three = 0;

    std::array<float, kStars> Of(int progress, int stars) const {
        const auto share = [progress](int from, int to) {
            return to == from ? 1.f : static_cast<float>(progress - from) / static_cast<float>(to - from);
        };
        if (progress >= three || stars >= 3) return {1, 1, 1};
        if (progress >= two || stars >= 2) return {1, 1, share(two, three)};
        if (progress >= one) return {1, share(one, two), 0};
        return {share(0, one), 0, 0};
    }
};

}  // namespace glitzway::screens
