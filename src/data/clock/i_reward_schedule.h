#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/date_time.h"
#include "engine/types/enum_names.h"

namespace glitzway::data {

enum class DelayType { Hours, Days, Minutes, None };

inline void DescribeEnum(engine::EnumNames<DelayType>& names) {
    names.InOrder({"Hours", "Days", "Minutes", "None"});
}

/// When a kind of reward was last claimed, and how long the next one takes. What a reward's button shows and what
/// its claim finds both follow `WaitAt`.
struct RewardSchedule {
    /// How long the next prize waits after the last claim: zero when it waits for nothing; none when the unit of its
    /// delay is none that the game knows, and it never comes.
    std::optional<engine::TimeSpan> Period() const;
    /// How long the next prize still waits at `now`: zero once it is due, none when it never comes. A claim dated
    /// later than now waits its period after that date, as any claim does.
    std::optional<engine::TimeSpan> WaitAt(engine::DateTime now) const;
    /// A claim dated later than `now` by more than the period was made or is read by a clock that was wrong: waiting
    /// for its date would hold the reward back for longer than any claim made now would.
    bool ClaimedByAWrongClock(engine::DateTime now) const;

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
