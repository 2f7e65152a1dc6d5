#pragma once

#include <memory>

#include "presentation/debug/test_suite.h"
#include "presentation/modals/app_modal_handle.h"
#include "presentation/modals/base_modal_view.h"

namespace glitzway::engine {
class Button;
class Image;
class Text;
}  // namespace glitzway::engine

namespace glitzway::presentation {

/// One test's row: a button that runs it, a light for its outcome, and a line of details. The outcome is also
/// written beside the light, for whoever cannot tell the colours apart.
class TestCaseView : public core::MainView {
public:
    static constexpr const char* kTemplate = "Debug/TestSuites/DebugTest";

    void Describe(engine::Fields& fields) override;

    engine::Ref<engine::Button> ActButton;
    engine::Ref<engine::Image> resultImage;
    engine::Ref<engine::Text> details;
    /// May be absent.
    engine::Ref<engine::Text> outcome;
};

/// The list of a suite's tests, each run by a tap on its row.
class TestSuiteView : public BaseModalView, public IModalDataReceiver<std::shared_ptr<TestSuite>> {
public:
    static constexpr const char* kTemplate = "Debug/TestSuites/DebugTestSuite";

    void Describe(engine::Fields& fields) override;
    void SetData(const std::shared_ptr<TestSuite>& data) override { _testSuite = data; }
    /// Each call adds a row for every test.
    void LoadTestCaseViews();
    /// For a list that the debug panel placed itself, with no modality manager: the back key closes it too, and a
    /// closed list goes, taking its suite with it.
    void OpenedInPlace();
    bool HandleBackButtonPress() override;

    static void HandleTestResult(const TestCaseResult& result, TestCaseView& testView);

protected:
    void OnModalOpenComplete() override;

private:
    void Close();
    void OnTestClicked(std::size_t test, engine::Ref<TestCaseView> row);

    engine::Ref<engine::Transform> _layout;
    engine::Ref<engine::Button> _closeButton;
    /// Shows the suite's title; may be absent.
    engine::Ref<engine::Text> _title;
    std::shared_ptr<TestSuite> _testSuite;
    bool _openedInPlace = false;
};

}  // namespace glitzway::presentation
