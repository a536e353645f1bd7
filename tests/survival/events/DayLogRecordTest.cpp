/*
 * Checks how a day's event records are written to JSON and read back. The first tests run on
 * survival content with a built registry, so identifiers in a record can be turned back into the
 * items, resources and characters they stand for. The last test uses plain content and reads the
 * same records before and after a sprite atlas is loaded, because picture names are judged against
 * atlases and not against the registry.
 */
#include "survival/crew/SurvivalContent.h"

#include "core/content/ContentTest.h"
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
    // The registry is built before a test body runs, since reading a record resolves its
    // identifiers to content objects.
    DayLogRecordTest() { Get<SurvivalReferenceList>("survival_registry").Build(); }

    // Goes through compact text rather than handing the JSON value straight over, so the
    // comparison also covers what printing and parsing do to numbers and strings.
    DayEventContentList ReadBack(const DayEventContentList& day) const {
        return {Json::parse(platform::json::DumpCompact(day.Save())), &Save()};
    }
};

// One record of each of four kinds is saved, checked as JSON, read back and saved again. Object
// fields are compared by address, so a restored record must point at the very same content objects
// and not at equal copies.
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
    // The first two of the four picture slots stay empty, to show that an empty slot keeps its
    // position.
    day.Add(EventContentData::Choice({"", "", "yes_card", "no_card"}));
    day.SetPlayerChoice(1, 0);
    day.SetDayParameters(3, 2, true);

    const auto saved = day.Save();
    // An empty slot is written as the string "null", not as a JSON null, and line order in the
    // list follows the order of the Add calls.
    EXPECT_EQ(saved["DayList"][3]["ChoiceSprites"], Json::parse(R"(["null","null","yes_card","no_card"])"));
    // Saved identifiers differ from the content keys: the object fetched as asset_soup is stored
    // as item_soup.
    EXPECT_EQ(saved["DayList"][2]["ItemID"], "item_soup");
    EXPECT_EQ(saved["DayList"][1]["ResourceID"], "resource_mineral");
    // The amount is a float; widened plainly to double it would print as 0.10000000149011612, so
    // this pins the short form.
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
    // Saving the restored day must give the same text, which also covers fields not compared one
    // by one above.
    EXPECT_EQ(platform::json::DumpCompact(back.Save()), platform::json::DumpCompact(saved));
}

TEST_F(DayLogRecordTest, OlderDayRecordsFillInTheirMissingParts) {
    // A single PlayerChoice of 2 becomes the list {2} when PlayerChoices is absent or empty. A
    // filled list wins: with [0,1] present, the 2 is ignored.
    const struct {
        const char* record;
        std::vector<int32_t> choices;
    } cases[] = {
        {R"({"PlayerChoice":2})", {2}},
        {R"({"PlayerChoice":2,"PlayerChoices":[]})", {2}},
        {R"({"PlayerChoice":2,"PlayerChoices":[0,1]})", {0, 1}},
    };
    for (const auto& c : cases) {
        const DayEventContentList day(Json::parse(c.record), &Save());
        EXPECT_EQ(day.PlayerChoices(), c.choices) << c.record;
        EXPECT_EQ(day.DayParameters(), DayParametersValues{}) << c.record;
        EXPECT_TRUE(day.EventContentList().empty()) << c.record;
    }
}

// Both identifiers belong to real content but sit in each other's field. The reader must leave
// null there instead of storing an object of the wrong type.
TEST_F(DayLogRecordTest, AnIdentifierOfAnotherKindLeavesTheFieldEmpty) {
    const auto record =
        Json::parse(R"({"ContentType":1,"ItemID":"resource_mineral","ResourceID":"item_soup"})");
    const auto data = EventContentData::Read(record, &Save());
    EXPECT_EQ(data.Item, nullptr);
    EXPECT_EQ(data.ContentResource, nullptr);
}

// The "(Clone)" suffix is dropped from choice pictures on saving, so yes_card(Clone) is stored as
// yes_card, while a picture record keeps its name as it is.
TEST_F(DayLogRecordTest, AChoiceImageIsSavedWithoutItsCopyMarkAndAPictureUnchanged) {
    auto choice = EventContentData::Choice({"", "", "yes_card(Clone)", "no_card"});
    EXPECT_EQ(choice.Save()["ChoiceSprites"], Json::parse(R"(["null","null","yes_card","no_card"])"));
    const auto picture = EventContentData::Picture("dock(Clone)", ESpriteAlign::CENTER);
    EXPECT_EQ(picture.Save()["Sprite"], "dock(Clone)");
}

using DayLogPictureTest = ContentTest;

// Pictures are held by name: they are looked up only once some atlas is
// loaded, so a process that loaded none keeps every name.
TEST_F(DayLogPictureTest, SavedPicturesAreLookedUpOnlyOnceAnAtlasIsLoaded) {
    // The three records mix names the atlas below contains with two it lacks, lost_picture and
    // lost_card. They refer to no content objects, so they can be read with a null save.
    const auto picture = Json::parse(R"({"ContentType":2,"Sprite":"dock_picture","SpriteAlign":1})");
    const auto lostPicture = Json::parse(R"({"ContentType":2,"Sprite":"lost_picture"})");
    const auto choice =
        Json::parse(R"({"ContentType":3,"ChoiceSprites":["null","yes_card","lost_card","no_card"]})");
    // Reading is repeated through this lambda because names are judged while a record is read. The
    // braced list evaluates left to right, which fixes the order of the errors expected below.
    const auto read = [&] {
        return std::vector<EventContentData>{EventContentData::Read(picture, nullptr),
                                             EventContentData::Read(lostPicture, nullptr),
                                             EventContentData::Read(choice, nullptr)};
    };
    using Pictures = std::vector<std::string>;

    const auto unjudged = read();
    EXPECT_EQ(unjudged[0].Sprite, "dock_picture");
    EXPECT_EQ(unjudged[1].Sprite, "lost_picture");
    EXPECT_EQ(unjudged[2].ChoiceSprites, (Pictures{"", "yes_card", "lost_card", "no_card"}));
    EXPECT_TRUE(log.Texts(platform::LogLevel::Error).empty());

    Start({});
    StorageManager::SetCurrentLoadingInfo("Survival", "Startup");
    ASSERT_EQ(Run(content->LoadSpriteAtlases(
                  {Bundle("survival", "SurvivalAtlas", {"dock_picture", "yes_card", "no_card"})})),
              platform::RoutineStatus::Completed);
    // Now a name missing from the atlas is emptied and logged, one error per name. The "null" slot
    // also ends up empty but logs nothing, since it never named a picture.
    const auto judged = read();
    EXPECT_EQ(judged[0].Sprite, "dock_picture");
    EXPECT_EQ(judged[0].SpriteAlign, ESpriteAlign::CENTER);
    EXPECT_EQ(judged[1].Sprite, "");
    EXPECT_EQ(judged[2].ChoiceSprites, (Pictures{"", "yes_card", "", "no_card"}));
    EXPECT_EQ(log.Texts(platform::LogLevel::Error),
              (std::vector<std::string>{"Cannot find sprite lost_picture in asset bundle",
                                        "Cannot find sprite lost_card in asset bundle"}));
    // What was lost stays lost: the next save writes no picture.
    EXPECT_EQ(judged[2].Save()["ChoiceSprites"], Json::parse(R"(["null","yes_card","null","no_card"])"));
}

} // namespace
