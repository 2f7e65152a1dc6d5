#pragma once

#include "presentation/debug/test_suite.h"

namespace glitzway::social {

/// The requests to friends have nothing that a developer can try by hand yet: one test that passes and one that fails
/// show that the list reports both.
class RequestsTestSuite : public presentation::TestSuite {
public:
    std::string_view Title() const override { return "Requests"; }

protected:
    void AddTests() override;
};

}  // namespace glitzway::social
