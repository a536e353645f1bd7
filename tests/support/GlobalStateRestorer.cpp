#include "platform/l10n/Localization.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

// Every test finds the terms as the program started with them, whichever ran
// before it in the same process.
class TermsRestorer : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override {
        _saved = quelvar::platform::Localization::Instance().SaveState();
    }
    void OnTestEnd(const ::testing::TestInfo&) override {
        quelvar::platform::Localization::Instance().RestoreState(std::move(_saved));
    }

    quelvar::platform::Localization::State _saved;
};

const bool TERMS_RESTORER = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new TermsRestorer);
    return true;
}();

} // namespace
