#include <gmock/gmock.h>

#include "engine/base/text.h"
#include "presentation/debug/debug_loading_view.h"
#include "support/engine_test.h"

namespace glitzway::presentation {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

class LoadingLog : public tests::EngineTest {
protected:
    static void Lines(int count) {
        for (int i = 0; i < count; ++i) DebugLoadingView::SetText(fmt::format("line {}", i));
    }
};

TEST_F(LoadingLog, KeepsEightPagesOfAHundredAndOneLinesAndPagesBackAndForth) {
    const auto console = Spawn<DebugLoadingView>();
    Lines(101);
    EXPECT_EQ(console->pageCount(), 1);
    Lines(1);
    EXPECT_EQ(console->PageLabel(), "2/2");

    Lines(101);
    console->PageLeft();
    EXPECT_EQ(console->PageLabel(), "2/3");
    console->PageLeft();
    console->PageLeft();
    EXPECT_EQ(console->PageLabel(), "1/3");
    console->PageRight();
    console->PageRight();
    EXPECT_EQ(console->PageLabel(), "3/3");
    Lines(1);
    EXPECT_THAT(console->CurrentDebugData(), HasSubstr("line 0\n"));

    Lines(6 * 102);
    EXPECT_EQ(console->pageCount(), DebugLoadingView::MAX_PAGES);
    EXPECT_EQ(console->PageLabel(), "8/8");
}

TEST_F(LoadingLog, ColoursWarningsAndFiltersTheNewestPage) {
    const auto console = Spawn<DebugLoadingView>();
    DebugLoadingView::SetText("Loading the map");
    DebugLoadingView::Norvik_Logger_MessageLogged("slow disk", "", engine::LogLevel::Warning);
    DebugLoadingView::Norvik_Logger_MessageLogged("x:Error: no map", "at Load", engine::LogLevel::Error);
    DebugLoadingView::Norvik_Logger_MessageLogged("plain", "", engine::LogLevel::Info);
    const std::string page = console->CurrentDebugData();
    EXPECT_THAT(page, HasSubstr(":Loading the map\n"));
    EXPECT_THAT(page, HasSubstr("<color=#FFEB04>slow disk</color>"));
    EXPECT_THAT(page, HasSubstr("<color=#FF0000>:Error: no map: at Load</color>"));
    EXPECT_THAT(page, Not(HasSubstr("plain")));

    console->UpdateFilter("load");
    DebugLoadingView::SetText("Loaded later");
    console->UpdateFilter("LOAD");
    EXPECT_EQ(engine::Split(console->visibleData(), "\n").size(), 3u);  // two lines and what follows the last break
    EXPECT_THAT(console->visibleData(),
                AllOf(HasSubstr("Loading the map"), Not(HasSubstr("slow disk")), Not(HasSubstr("Loaded later"))));
    console->UpdateFilter("");
    console->UpdateFilter("load");
    EXPECT_THAT(console->visibleData(), HasSubstr("Loaded later"));
}

}  // namespace
}  // namespace glitzway::presentation
