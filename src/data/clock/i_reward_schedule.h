#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/types/enum_names.h"

namespace glitzway::data {

enum class DelayType { Hours, Days, Minutes, None };

inline void DescribeEnum(engine::EnumNames<DelayType>& names) {
    names.InOrder({"Hours", "Days", "Minutes", "None"});
}

/// When a kind of reward was last claimed, and how long the next one takes.
struct RewardSchedule {
    /// A server time text.
    std::string lastRewardedDate;
    /// The `index` of the prize that comes next, which picks its delay.
    int nextRewardIndex = 0;
    std::vector<int> delays;
    DelayType delayType = DelayType::None;
};

/// What the gift timer needs of the reward tables. While nothing is bound to it, a gift is always due.
class IRewardSchedule {
public:
    virtual ~IRewardSchedule() = default;

    virtual RewardSchedule GetSchedule(std::string_view rewardConfigId) = 0;
};

}  // namespace glitzway::data
