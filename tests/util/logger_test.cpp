/*
 * Checks which log messages reach the engine's console, and in what form. The fixture's handler
 * collects each line and its level; the tests log through the module functions and compare what
 * was collected. Modules and thresholds are shared static state, so the fixture resets it before
 * and after each test.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "engine/base/statics.h"
#include "util/logging/core_logger.h"
#include "util/logging/debugger.h"
#include "util/logging/logger_modules.h"
#include "util/logging/string_logging_extensions.h"

namespace glitzway::util {
namespace {

using namespace CoreLogger;
using testing::ElementsAre;

class LoggerTest : public testing::Test {
protected:
    LoggerTest() {
        engine::ResetStatics();
        // The handler holds this, so it must not be called once the fixture is gone. A line
        // without a colon is kept whole, as npos + 1 wraps to 0.
        engine::Console().SetHandler([this](engine::LogLevel level, std::string_view line) {
            lines.emplace_back(line.substr(line.find(':') + 1));
            levels.push_back(level);
        });
    }
    ~LoggerTest() override { engine::ResetStatics(); }

    std::string InitialsThatPass(ModuleKey module) {
        lines.clear();
        // The order here is the order of the letters in the result.
        for (void (*log)(ModuleKey, std::string_view) : std::initializer_list<void (*)(ModuleKey, std::string_view)>{
                 LogTrace, LogInfo, LogDebug, LogNotice, LogWarning, LogError, LogCritical}) {
            log(module, "");
        }
        std::string initials;
        for (const std::string& line : lines) initials += line.front();
        return initials;
    }

    std::vector<std::string> lines;
    std::vector<engine::LogLevel> levels;
};

TEST_F(LoggerTest, FiltersBySwitchAndThreshold) {
    struct Case {
        bool enabled;
        int threshold;
        std::string_view passing;
    };
    int shop = RegisterModule("Shop");
    // A threshold lets its own value through: Critical passes at 700 and is dropped at 701. Trace
    // passes in all five cases, and the switch alone drops Info and Debug.
    for (auto [enabled, threshold, passing] :
         {Case{false, 0, "TNWEC"}, {true, 0, "TIDNWEC"}, {true, 300, "TDNWEC"}, {true, 700, "TC"}, {true, 701, "T"}}) {
        SetEnabled(enabled);
        SetThreshold("Shop", threshold);
        EXPECT_EQ(InitialsThatPass(shop), passing) << threshold;
        EXPECT_EQ(InitialsThatPass("Shop"), passing) << threshold;
    }
}

TEST_F(LoggerTest, AnUnknownModuleKeepsItsNameAndTakesTheDefaultThreshold) {
    SetThreshold(Severity::ParseSeverity("Warning"));
    LogNotice("Stranger", "dropped");
    Log(Severity::Critical, "Stranger", "kept");
    Log(550, LoggerModules::Tasks(), "slow");

    EXPECT_THAT(lines, ElementsAre("Error:                  Stranger:kept", "Warning:                  Tasks:slow"));
    EXPECT_THAT(levels, ElementsAre(engine::LogLevel::Error, engine::LogLevel::Warning));
    EXPECT_EQ(GetThreshold("Tasks"), Severity::Warning);
    // Case counts, and a name that does not match gives Trace.
    EXPECT_EQ(Severity::ParseSeverity("warning"), Severity::Trace);
}

TEST_F(LoggerTest, AFullTableStillKnowsItsModules) {
    // Index 0 stands for modules outside the table, so one fewer than MaxModules can be
    // registered.
    for (int i = 1; i < MaxModules; ++i) ASSERT_EQ(RegisterModule(std::to_string(i), i), i);

    // Registering a name again returns its first index and leaves its threshold at 7.
    EXPECT_EQ(RegisterModule("7", 500), 7);
    EXPECT_EQ(GetThreshold(7), 7);
    EXPECT_EQ(RegisterModule("Late", 500), 0);
    EXPECT_EQ(GetThreshold("Late"), 0);
    EXPECT_THAT(lines, ElementsAre(testing::EndsWith("unable to register module Late - too many modules already!")));
}

TEST_F(LoggerTest, AFailedAssertionLogsAndThrows) {
    using namespace StringLoggingExtensions;
    Debugger::Assert(true, "fine");
    EXPECT_THROW(Debugger::Assert(false, Bold(Colored("abc", Colors::teal))), AssertionError);
    EXPECT_THAT(lines, ElementsAre(testing::EndsWith("Default:<b><color=teal>abc</color></b>")));
}

}  // namespace
}  // namespace glitzway::util
