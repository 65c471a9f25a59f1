#pragma once
// The fixture base of tests that touch the program state: every module's state goes back to its
// start values before and after each test, so no test sees what another left behind.
#include <gtest/gtest.h>

class SchoneToestand : public ::testing::Test {
public:
    // Every module's state to its start values; for tests without this fixture too.
    static void reset();

protected:
    void SetUp() override { reset(); }
    void TearDown() override { reset(); }
};
