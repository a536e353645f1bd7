/*
 * Checks that running a test in a child process reports success only if that test really ran and
 * passed. The parameterised parent starts this program's child tests by name and compares the
 * result with the expected outcome.
 */
#include "support/FreshProcess.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace quelvar::testing {
namespace {

// Name of the environment variable that carries the folder to the child.
constexpr const char* CHILD_FOLDER = "QUELVAR_FRESH_PROCESS_TEST_FOLDER";

// Test is the full googletest name, with its DISABLED_ prefix, and ShouldPass says whether the
// result must be 0.
struct ChildCase {
    std::string Test;
    bool ShouldPass;
};

class FreshProcessTest : public ::testing::TestWithParam<ChildCase> {};

// Only a child that ran its test to the end lets the parent pass.
TEST_P(FreshProcessTest, PassesOnlyWhenTheChildRanToItsEnd) {
    TempFolder folder;
    const int result = RunInFreshProcess(GetParam().Test, CHILD_FOLDER, folder.Path());
    if (GetParam().ShouldPass)
        EXPECT_EQ(result, 0);
    else
        EXPECT_NE(result, 0);
}

INSTANTIATE_TEST_SUITE_P(Children, FreshProcessTest,
                         ::testing::Values(ChildCase{"FreshProcessChild.DISABLED_NoSuchTest", false},
                                           ChildCase{"FreshProcessChild.DISABLED_SkipsItself", false},
                                           ChildCase{"FreshProcessChild.DISABLED_Fails", false},
                                           ChildCase{"FreshProcessChild.DISABLED_Passes", true}),
                         [](const ::testing::TestParamInfo<ChildCase>& info) {
                             // "DISABLED_" has nine characters, so
                             // "FreshProcessChild.DISABLED_Fails" becomes "Fails". This also drops
                             // the dot, which is not allowed in a parameter name.
                             return info.param.Test.substr(info.param.Test.find("DISABLED_") + 9);
                         });

// The DISABLED_ prefix keeps the child tests out of an ordinary run. A skipped test does not make
// googletest fail by itself, so this case needs more than its plain exit code.
TEST(FreshProcessChild, DISABLED_SkipsItself) {
    GTEST_SKIP() << "the skip that a child without its folder takes";
}

TEST(FreshProcessChild, DISABLED_Fails) {
    ADD_FAILURE() << "a child that fails";
}

TEST(FreshProcessChild, DISABLED_Passes) {
    // Passes only if the parent's variable reached the child.
    ASSERT_NE(std::getenv(CHILD_FOLDER), nullptr);
}

} // namespace
} // namespace quelvar::testing
