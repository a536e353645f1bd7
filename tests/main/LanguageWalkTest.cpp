// The screens a new player reaches first, walked in English and in German (switched on the options
// screen): every label with letters reads differently in the two, unless it is a name or one of
// the few texts every language shares.
#include "support/CampaignRun.h"
#include "support/SameInBothLanguages.h"
#include "support/SurvivalAutopilot.h"
#include "support/TempFolder.h"

#include "platform/l10n/Localization.h"
#include "platform/ui/Widget.h"
#include "survival/crew/CharacterList.h"
#include "survival/daycycle/SurvivalData.h"
#include "survival/items/ItemList.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>

using namespace quelvar;
using namespace quelvar::testing;
using ::testing::IsEmpty;

namespace {

constexpr std::array<const char*, 4> STARLOG_TABS{"Report", "Goals", "Crew", "Stats"};

void Collect(CampaignRun& run, const std::string& screen, const std::string& layer, LabelTexts& into) {
    if (const auto* root = run.screen.Find(layer)) CollectShownLabels(*root, screen + ":" + layer, into);
}

bool Reached(const LabelTexts& texts, const std::string& pathEnd) {
    return std::ranges::any_of(texts,
                               [&pathEnd](const auto& entry) { return entry.first.ends_with(pathEnd); });
}

// The menu with its options open, then the first day's station with each journal tab.
LabelTexts Walk(bool german) {
    TempFolder folder;
    CampaignRun run(folder.Path(), GameContent(), CampaignRun::WITH_MENU);
    SurvivalAutopilot pilot(run, {&run.Get<SurvivalData>("survival_data"),
                                  &run.Get<CharacterList>("crew_list"), &run.Get<ItemList>("item_list")});
    pilot.OpenMenu();
    pilot.TapWidget("Menu", "Options");
    if (german) pilot.TapWidget("OptionsPanel", "Panel/Language/Next");
    EXPECT_EQ(platform::Localization::Instance().CurrentLanguage(), german ? "German" : "English");
    LabelTexts texts;
    Collect(run, "options", "OptionsPanel", texts);
    pilot.TapWidget("OptionsPanel", "Panel/Back");
    Collect(run, "menu", "Menu", texts);
    pilot.TapWidget("Menu", "Survival");
    run.WaitUntilDayStarted();
    pilot.TapProp("StarlogComputer");
    for (const auto* tab : STARLOG_TABS) {
        pilot.TapWidget("StarlogWindow", std::string("PanelToggles/") + tab);
        Collect(run, std::string("journal ") + tab, "StarlogWindow", texts);
    }
    pilot.TapWidget("StarlogWindow", "Close");
    pilot.TapProp("EventComputer");
    Collect(run, "event", "EventWindow", texts);
    return texts;
}

TEST(LanguageWalk, NoLabelReadsTheSameInEnglishAndGermanUnlessEveryLanguageSharesIt) {
    const auto english = Walk(false);
    const auto german = Walk(true);
    ASSERT_GT(english.size(), 40u) << "the walk reached its screens";
    // Screens whose texts are set once, not by a term of their own, are in the walk.
    for (const auto* reached : {"menu:Menu/CadetPanel/Description", "CrewPanel/Member0/PersonalGoal",
                                "event:EventWindow/Panel/Accept/Text"})
        EXPECT_TRUE(Reached(english, reached) && Reached(german, reached)) << reached;
    EXPECT_THAT(UntranslatedLabels(english, german), IsEmpty());
}

struct SharedCase {
    const char* Text;
    bool Shared;
};

TEST(LanguageWalk, OnlyNamesTheTitleAndAFewSymbolsReadTheSameEverywhere) {
    for (const auto& [text, shared] :
         {SharedCase{"Nadia Sorel", true}, SharedCase{"Quelvar!", true}, SharedCase{"OK", true},
          SharedCase{"12 / 40", true}, SharedCase{"Nadia wakes", false}, SharedCase{"Accept", false},
          SharedCase{"Maren: Quell", false}})
        EXPECT_EQ(ReadsTheSameInEveryLanguage(text), shared) << text;
}

} // namespace
