/*
 * Drives the debug list of tests as a user would, tapping rows over the map and reading back what
 * they show. A sample suite supplies tests with fixed outcomes and records which of them ran,
 * while the fixture opens the view on that suite and finds rows by their labels. An answer may
 * come within the tap or later through a kept callback, and both ways are checked.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "engine/resources/resources.h"
#include "engine/ui/drawing/image.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "presentation/debug/test_suite_view.h"
#include "support/game_test.h"

namespace glitzway::presentation {
namespace {

using ::testing::ElementsAre;

/// Tests whose outcomes the test decides, counting how often each one runs.
class SampleSuite : public TestSuite {
public:
    // Filled only once the row "Answers later" has been tapped; a test answers by calling it.
    TestResultCallback later;
    std::vector<std::string> ran;

protected:
    void AddTests() override {
        AddTest([this](TestResultCallback done) { Run("pass", done, TestCaseResultCode::Success, "all good"); },
                "Passes", "Needs nothing", true, "");
        AddTest([this](TestResultCallback done) { Run("fail", done, TestCaseResultCode::Failure, "it broke"); },
                "Fails", "Needs nothing", true, "");
        // The false marks a test that cannot be arranged, and the last text is the reason its row
        // shows. The action only leaves a trace in ran, to reveal a run that should not happen.
        AddTest([this](TestResultCallback) { ran.push_back("blocked"); }, "Blocked", "Needs a friend", false,
                "No friend to ask");
        AddTest(
            [this](TestResultCallback done) {
                ran.push_back("later");
                later = std::move(done);
            },
            "Answers later", "Waits for the server");
    }

private:
    // Answers before it returns, so the row has its outcome within the tap that started the test.
    void Run(std::string name, const TestResultCallback& done, TestCaseResultCode code, std::string details) {
        ran.push_back(std::move(name));
        done(TestCaseResult::Create(code, std::move(details)));
    }
};

class TestSuites : public tests::GameTest {
protected:
    TestSuites() {
        ComeBackWithACharacter();
        Play("wait-scene Map\nstep 60");
    }

    /// The suite's list over the map, with its rows built.
    engine::Ref<TestSuiteView> Open(const std::shared_ptr<TestSuite>& suite) {
        engine::Resources::AddTemplate("Overlay", {{"name", "Overlay"}, {"Canvas", {{"order", 60}}}});
        const auto canvas = engine::Instantiate(engine::Resources::LoadTemplate("Overlay"));
        const auto view = engine::Instantiate(engine::Resources::LoadTemplate(TestSuiteView::kTemplate),
                                              {.parent = engine::Ref(canvas->transform())})
                              ->GetComponent<TestSuiteView>();
        // The suite goes in before the rows are built from it, and the steps after that let them
        // settle into place for taps.
        view->SetData(suite);
        view->LoadTestCaseViews();
        Play("step 5");
        return view;
    }

    // Finds a row by the exact label on its button, and throws when there is none, so that a
    // misspelt name fails the test with that name.
    static TestCaseView& Row(std::string_view description) {
        for (const auto& row : engine::FindObjectsOfType<TestCaseView>()) {
            if (row->ActButton->gameObject().GetComponentInChildren<engine::Text>()->text() == description) return *row;
        }
        throw std::runtime_error("no row " + std::string(description));
    }

    /// The light's colour, the word below it and the details.
    static std::tuple<engine::Color, std::string, std::string> Shown(std::string_view description) {
        const TestCaseView& row = Row(description);
        return {row.resultImage->color(), row.outcome->text(), row.details->text()};
    }
};

TEST_F(TestSuites, EachRowRunsItsTestAndShowsHowItWent) {
    const auto suite = std::make_shared<SampleSuite>();
    suite->PostConstruct();
    Open(suite);
    // Read before the first tap, as the colour to expect later on a row that has no answer yet.
    const engine::Color untried = std::get<0>(Shown("Passes"));
    struct Case {
        const char* row;
        engine::Color color;
        const char* outcome;
        const char* details;
    };
    // "Blocked" comes twice because a second tap must give the same refusal and still not run the
    // test.
    for (const Case& c : {Case{"Passes", engine::Color::Hex(0x3CCB5A), "Success", "all good"},
                          {"Fails", engine::Color::Hex(0xF0453A), "Failure", "it broke"},
                          {"Blocked", engine::Color::Hex(0xED008C), "CannotArrange", "No friend to ask"},
                          {"Blocked", engine::Color::Hex(0xED008C), "CannotArrange", "No friend to ask"}}) {
        Play(fmt::format("tap {}\nstep 5", c.row));
        EXPECT_EQ(Shown(c.row), std::tuple(c.color, std::string(c.outcome), std::string(c.details))) << c.row;
    }
    // Neither tap on "Blocked" left an entry. This has to be checked before the next tap, which
    // adds "later".
    EXPECT_THAT(suite->ran, ElementsAre("pass", "fail"));

    // A late answer with nothing to say only colours its row.
    Play("tap Answers later\nstep 5");
    EXPECT_EQ(Shown("Answers later"), std::tuple(untried, std::string(), std::string("Waits for the server")));
    // No step follows before the check, so the row must change within this call. The empty details
    // leave the hint "Waits for the server" standing.
    suite->later(TestCaseResult::Create(TestCaseResultCode::Inconclusive, ""));
    EXPECT_EQ(Shown("Answers later"), std::tuple(engine::Color::Hex(0xFFC629), std::string("Inconclusive"),
                                                 std::string("Waits for the server")));
}

// Both texts are passed each time and the condition picks one: true gives Success with "yes",
// false gives Failure with "no".
TEST(TestCaseResults, FollowTheirConditionWhateverTheOtherText) {
    const TestCaseResult passed = TestCaseResult::CreateFromCondition(true, "yes", "no");
    const TestCaseResult failed = TestCaseResult::CreateFromCondition(false, "yes", "no");
    EXPECT_EQ(passed.Result, TestCaseResultCode::Success);
    EXPECT_EQ(passed.Details, "yes");
    EXPECT_EQ(failed.Result, TestCaseResultCode::Failure);
    EXPECT_EQ(failed.Details, "no");
}

}  // namespace
}  // namespace glitzway::presentation
