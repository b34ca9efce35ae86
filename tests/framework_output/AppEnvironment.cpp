// Printing and pictures measure and draw text: the tests need the
// application, made once for the whole run.
#include "tests/support/CWndDriver.h"

#include <gtest/gtest.h>

namespace {

class AppEnvironment : public ::testing::Environment {
public:
    void SetUp() override { CWndDriver::EnsureApp(); }
};

const auto* const g_Environment = ::testing::AddGlobalTestEnvironment(new AppEnvironment);

} // namespace
