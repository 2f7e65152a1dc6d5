#include <fmt/format.h>
#include <gmock/gmock.h>

#include "data/database/record_contracts.h"
#include "runner/config/level_config_model.h"

namespace glitzway::runner {
namespace {

// A level row reads with defaults for every key it lacks, and those defaults give a runner that stands still under an
// objective that counts nothing, or a power-up objective that names none: a run that never ends. Such a row is
// refused, by the server's download and at load.
TEST(LevelRows, ARowThatCannotGiveARunThatEndsIsRefused) {
    constexpr std::string_view kObjective = R"("objective":{"type":1,"oneStarAmount":10,"twoStarAmount":20,)"
                                            R"("threeStarAmount":30})";
    struct Case {
        std::string row;
        bool refused;
    };
    const Case cases[] = {
        {R"({"id":"4"})", true},
        {fmt::format(R"({{"id":"4",{}}})", kObjective), true},
        {fmt::format(R"({{"id":"4","speedRange":{{"min":0,"max":9}},{}}})", kObjective), true},
        {R"({"id":"4","speedRange":{"min":6,"max":9}})", true},
        {R"({"id":"4","speedRange":{"min":6,"max":9},"objective":{"type":0,"oneStarAmount":5}})", true},
        {fmt::format(R"({{"speedRange":{{"min":6,"max":9}},{}}})", kObjective), true},
        {R"({"id":"4","speedRange":{"min":6,"max":9},"objective":{"type":3,"oneStarAmount":1}})", true},
        {R"({"id":"4","speedRange":{"min":6,"max":9},"objective":{"type":6,"oneStarAmount":1}})", true},
        {R"({"id":"4","speedRange":{"min":6,"max":9},"objective":{"type":3,"powerupType":5}})", false},
        {fmt::format(R"({{"id":"4","speedRange":{{"min":6,"max":9}},{}}})", kObjective), false},
    };
    for (const auto& [row, refused] : cases) {
        if (refused) {
            EXPECT_THROW(data::ReadRow<LevelConfigData>(row), engine::JsonError) << row;
        } else {
            EXPECT_EQ(data::ReadRow<LevelConfigData>(row).cooldownAddition, 5) << row;
        }
    }
}

}  // namespace
}  // namespace glitzway::runner
