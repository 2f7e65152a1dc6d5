#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/injection/injectable.h"
#include "engine/injection/injector.h"
#include "engine/types/enum_names.h"

namespace glitzway::presentation {

enum class TestCaseResultCode { Success, Failure, CannotArrange, Inconclusive };

inline void DescribeEnum(engine::EnumNames<TestCaseResultCode>& names) {
    names.InOrder({"Success", "Failure", "CannotArrange", "Inconclusive"});
}

struct TestCaseResult {
    static TestCaseResult Create(TestCaseResultCode result, std::string details) {
        return {result, std::move(details)};
    }
    static TestCaseResult CreateFromCondition(bool success, std::string successDetails, std::string failureDetails) {
        return success ? Create(TestCaseResultCode::Success, std::move(successDetails))
                       : Create(TestCaseResultCode::Failure, std::move(failureDetails));
    }

    TestCaseResultCode Result = TestCaseResultCode::Inconclusive;
    /// May be empty.
    std::string Details;
};

/// A test reports once through the callback it is given, at once or after an answer has come.
using TestResultCallback = std::function<void(const TestCaseResult&)>;
using TestAction = std::function<void(TestResultCallback)>;

struct TestPrecondition {
    static TestPrecondition Create(std::function<bool()> preCondition, std::string details) {
        return {std::move(preCondition), std::move(details)};
    }

    std::function<bool()> preCondition;
    /// Shown when it does not hold.
    std::string notMetDetails;
};

struct TestCase {
    TestAction Test;
    /// The label of its button.
    std::string Description;
    /// What its row says before it has run.
    std::string Details;
    std::vector<TestPrecondition> preconditions;
};

/// The tests of one service that a developer runs by hand from the debug overlay. A suite adds its tests when it is
/// injected: a service's suite injects what it exercises and overrides `AddTests`.
///
///     class EnergyTestSuite : public presentation::TestSuite {
///         void Inject(engine::Injector& inject) override { TestSuite::Inject(inject); inject(_energy); }
///         std::string_view Title() const override { return "Energy"; }
///         void AddTests() override { AddTest([this](TestResultCallback done) { ... done(result); }, "Charge", "",
///         true, ""); }
///     };
class TestSuite : public engine::Injectable {
public:
    void Inject(engine::Injector& inject) override { inject(logger); }
    void PostConstruct() override { AddTests(); }
    /// The heading of its list.
    virtual std::string_view Title() const { return "Tests"; }

    /// With one precondition that holds or not; a test that needs nothing passes true and no text.
    void AddTest(TestAction test, std::string description, std::string details, bool isPreconditionMet,
                 std::string preconditionDescription);
    void AddTest(TestAction test, std::string description, std::string details,
                 std::vector<TestPrecondition> preconditions = {});
    void AddTest(TestCase testCase) { tests.push_back(std::move(testCase)); }

    std::vector<TestCase> tests;

protected:
    virtual void AddTests() {}

    engine::Injected<engine::Logger> logger;
};

}  // namespace glitzway::presentation
