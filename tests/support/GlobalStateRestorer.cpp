#include "platform/app/App.h"
#include "platform/l10n/Localization.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>

namespace {

// Every test finds the terms and the app's state (links opened, faked device)
// as the program started with them, whichever ran before it in the same process.
class GlobalStateRestorer : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override {
        _saved = quelvar::platform::Localization::Instance().SaveState();
        _app = std::make_unique<quelvar::platform::ScopedAppState>();
    }
    void OnTestEnd(const ::testing::TestInfo&) override {
        _app.reset();
        quelvar::platform::Localization::Instance().RestoreState(std::move(_saved));
    }

    quelvar::platform::Localization::State _saved;
    std::unique_ptr<quelvar::platform::ScopedAppState> _app;
};

const bool GLOBAL_STATE_RESTORER = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new GlobalStateRestorer);
    return true;
}();

} // namespace
