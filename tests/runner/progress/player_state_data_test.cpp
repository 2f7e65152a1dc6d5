#include "runner/progress/player_state_data.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "data/database/record_contracts.h"

namespace glitzway::runner {
namespace {

// A damaged multiplier would take every later run's score to an end of the range: it costs itself alone, and the
// rest of the row stays.
TEST(PlayerStateRow, AMultiplierThatNoActionMakesCostsItselfAlone) {
    struct Case {
        std::string_view multiplier;
        bool usable;
    };
    for (const auto [multiplier, usable] : {Case{"1", true}, Case{"20.5", true}, Case{"0.5", false},
                                            Case{"-2147483649", false}, Case{"1e300", false}, Case{"1e6", false}}) {
        const std::string row =
            fmt::format(R"({{"fameLevel": 4, "famePoints": 900, "baseMultiplier": {}}})", multiplier);
        std::vector<std::string> refused;
        const std::optional<PlayerStateData> read = data::ReadUsableFields<PlayerStateData>(row, {}, refused);
        if (usable) {
            EXPECT_EQ(data::ReadRow<PlayerStateData>(row).baseMultiplier, std::stof(std::string(multiplier)));
            continue;
        }
        EXPECT_THROW(data::ReadRow<PlayerStateData>(row), engine::JsonError) << multiplier;
        ASSERT_TRUE(read) << multiplier;
        EXPECT_THAT(refused, testing::ElementsAre("baseMultiplier")) << multiplier;
        EXPECT_EQ(read->baseMultiplier, 1) << multiplier;
        EXPECT_EQ(read->fameLevel, 4) << multiplier;
        EXPECT_EQ(read->famePoints, 900) << multiplier;
    }
}

}  // namespace
}  // namespace glitzway::runner
