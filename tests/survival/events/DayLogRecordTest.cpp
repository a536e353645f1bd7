#include "survival/crew/SurvivalContent.h"

#include "station/registry/SurvivalReferenceList.h"
#include "survival/events/DayEventContentList.h"
#include "survival/items/IItem.h"
#include "survival/items/Resource.h"

#include <gtest/gtest.h>

using namespace quelvar;
using namespace quelvar::testing;
using platform::json::Json;

namespace {

class DayLogRecordTest : public SurvivalContentTest {
protected:
    DayLogRecordTest() { Get<SurvivalReferenceList>("survival_registry").Build(); }

    DayEventContentList ReadBack(const DayEventContentList& day) const {
        return {Json::parse(platform::json::DumpCompact(day.Save())), &Save()};
    }
};

TEST_F(DayLogRecordTest, RecordsComeBackWithTheirObjectsResolved) {
    auto& soup = Get<IItem>("asset_soup");
    auto& mineral = Get<Resource>("res_mineral");
    DayEventContentList day;
    auto text = EventContentData::TopText({"GOAL_UPDATED"}, "{[GOAL_NAME]}", {"NAME_ADA"});
    text.ContentCharacter = &Ada();
    text.PureText = "plain";
    day.Add(text);
    day.Add(EventContentData::IconLine(ETextIconContentType::SUBTRACTION, 0.1f, mineral));
    day.Add(EventContentData::DamageLine(true, soup));
    day.Add(EventContentData::Choice({"", "", "yes_card", "no_card"}));
    day.SetPlayerChoice(1, 0);
    day.SetDayParameters(3, 2, true);

    const auto saved = day.Save();
    EXPECT_EQ(saved["DayList"][3]["ChoiceSprites"], Json::parse(R"(["null","null","yes_card","no_card"])"));
    EXPECT_EQ(saved["DayList"][2]["ItemID"], "item_soup");
    EXPECT_EQ(saved["DayList"][1]["ResourceID"], "resource_mineral");
    EXPECT_EQ(platform::json::DumpCompact(saved["DayList"][1]["Amount"]), "0.1");

    const auto back = ReadBack(day);
    EXPECT_EQ(back.PlayerChoices(), (std::vector<int32_t>{1}));
    EXPECT_EQ(back.DayParameters(), (DayParametersValues{3, 2, true}));
    const auto& records = back.EventContentList();
    ASSERT_EQ(records.size(), 4u);
    EXPECT_EQ(records[0].ContentType, EEventContentType::TOP_TEXT);
    EXPECT_EQ(records[0].ContentCharacter, &Ada());
    EXPECT_EQ(records[0].Text().Term, "GOAL_UPDATED");
    EXPECT_EQ(records[0].VariableValues.at(0).Term, "NAME_ADA");
    EXPECT_EQ(records[0].PureText, "plain");
    EXPECT_EQ(records[1].ContentResource, &mineral);
    EXPECT_EQ(records[1].IconType, ETextIconContentType::SUBTRACTION);
    EXPECT_FLOAT_EQ(records[1].Amount, 0.1f);
    EXPECT_EQ(records[2].Item, &soup);
    EXPECT_TRUE(records[2].Damaged);
    EXPECT_EQ(records[3].ChoiceSprites, (std::vector<std::string>{"", "", "yes_card", "no_card"}));
    EXPECT_EQ(platform::json::DumpCompact(back.Save()), platform::json::DumpCompact(saved));
}

// An empty list is a day without a choice yet, also after a load.
TEST_F(DayLogRecordTest, OlderDayRecordsFillInTheirMissingParts) {
    const struct {
        const char* record;
        std::vector<int32_t> choices;
    } cases[] = {
        {R"({"PlayerChoice":2})", {2}},
        {R"({"PlayerChoice":2,"PlayerChoices":[]})", {}},
        {R"({"PlayerChoice":2,"PlayerChoices":[0,1]})", {0, 1}},
    };
    for (const auto& c : cases) {
        const DayEventContentList day(Json::parse(c.record), &Save());
        EXPECT_EQ(day.PlayerChoices(), c.choices) << c.record;
        EXPECT_EQ(day.DayParameters(), DayParametersValues{}) << c.record;
        EXPECT_TRUE(day.EventContentList().empty()) << c.record;
    }
}

TEST_F(DayLogRecordTest, AnIdentifierOfAnotherKindLeavesTheFieldEmpty) {
    const auto record =
        Json::parse(R"({"ContentType":1,"ItemID":"resource_mineral","ResourceID":"item_soup"})");
    const auto data = EventContentData::Read(record, &Save());
    EXPECT_EQ(data.Item, nullptr);
    EXPECT_EQ(data.ContentResource, nullptr);
}

} // namespace
