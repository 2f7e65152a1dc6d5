/*
 * Builds a row for each test of a suite and runs a test when its row's button is tapped. The rows
 * are made once the modal has opened, from the suite that `SetData` stored, so the data has to
 * arrive before that. A tap checks the preconditions, then hands the test a callback that writes
 * the outcome into the same row.
 */
#include "presentation/debug/test_suite_view.h"

#include "engine/resources/resources.h"
#include "engine/ui/drawing/image.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"

namespace glitzway::presentation {

using namespace engine;

namespace {

/// Green, red, magenta and yellow, in the game's own shades.
Color ColorOf(TestCaseResultCode code) {
    // `Inconclusive` leaves the switch and takes the last return, as would a value outside the
    // enumeration.
    switch (code) {
        case TestCaseResultCode::Success: return Color::Hex(0x3CCB5A);
        case TestCaseResultCode::Failure: return Color::Hex(0xF0453A);
        case TestCaseResultCode::CannotArrange: return Color::Hex(0xED008C);
        case TestCaseResultCode::Inconclusive: break;
    }
    return Color::Hex(0xFFC629);
}

}  // namespace

void TestCaseView::Describe(Fields& fields) {
    fields("ActButton", ActButton);
    fields("resultImage", resultImage);
    fields("details", details);
    fields("outcome", outcome);
}

void TestSuiteView::Describe(Fields& fields) {
    BaseModalView::Describe(fields);
    fields("layout", _layout);
    fields("closeButton", _closeButton);
    fields("title", _title);
}

void TestSuiteView::OnModalOpenComplete() {
    BaseModalView::OnModalOpenComplete();
    LoadTestCaseViews();
}

void TestSuiteView::Close() {
    // A list opened as a modal closes through its `AppModalView`. One opened in place has to end
    // the back key subscription that `OpenedInPlace` made and destroy its own object.
    if (!_openedInPlace) {
        if (const Ref<AppModalView> view = GetComponent<AppModalView>()) view->Close();
        return;
    }
    UnSubscribeFromBackButtonEvent();
    Destroy(gameObject());
}

void TestSuiteView::OpenedInPlace() {
    _openedInPlace = true;
    SubscribeToBackButtonEvent();
}

bool TestSuiteView::HandleBackButtonPress() {
    Close();
    return true;
}

void TestSuiteView::LoadTestCaseViews() {
    // Wired before the suite is checked, so that a list without a suite can still be closed.
    if (_closeButton) _closeButton->onClick += {this, &TestSuiteView::Close};
    if (!_testSuite) return;
    if (_title) _title->SetText(std::string(_testSuite->Title()));
    const Ref<GameObject> rowTemplate = Resources::LoadTemplate(TestCaseView::kTemplate);
    for (std::size_t i = 0; i < _testSuite->tests.size(); ++i) {
        const Ref<GameObject> row = Instantiate(rowTemplate, {.parent = _layout});
        Transform& placed = row->transform();
        placed.SetLocalRotation(FromEuler(Vec3()));
        placed.SetLocalPosition({placed.localPosition().x, placed.localPosition().y, 0});
        placed.SetLocalScale(Vec3(1));
        row->SetActive(true);

        const Ref<TestCaseView> view = row->GetComponent<TestCaseView>();
        const TestCase& test = _testSuite->tests[i];
        // The handler keeps the index, not the reference `test`, which would dangle if `tests`
        // grew and moved its elements.
        view->ActButton->onClick += {this, [this, i, view] { OnTestClicked(i, view); }};
        // A test without a description keeps the row's own label, so that its button still reads as one.
        const Ref<Text> label = view->ActButton->gameObject().GetComponentInChildren<Text>();
        if (label && !test.Description.empty()) label->SetText(test.Description);
        view->details->SetText(test.Details);
    }
}

void TestSuiteView::OnTestClicked(std::size_t test, Ref<TestCaseView> row) {
    const TestCase& testCase = _testSuite->tests.at(test);
    // Evaluated anew at each tap, in order: the first that fails ends the tap as `CannotArrange`
    // with its own text, and the test is not called. A precondition without a function counts as
    // met.
    for (const TestPrecondition& precondition : testCase.preconditions) {
        if (precondition.preCondition && !precondition.preCondition()) {
            return HandleTestResult(
                TestCaseResult::Create(TestCaseResultCode::CannotArrange, precondition.notMetDetails), *row);
        }
    }
    // A test may answer after its row has gone.
    testCase.Test([row](const TestCaseResult& result) {
        if (row) HandleTestResult(result, *row);
    });
}

void TestSuiteView::HandleTestResult(const TestCaseResult& result, TestCaseView& testView) {
    if (testView.resultImage) testView.resultImage->SetColor(ColorOf(result.Result));
    if (testView.outcome) testView.outcome->SetText(EnumName(result.Result));
    // Empty details leave the row's present line as it is.
    if (!result.Details.empty() && testView.details) testView.details->SetText(result.Details);
}

}  // namespace glitzway::presentation
