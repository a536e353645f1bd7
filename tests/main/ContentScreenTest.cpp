// The game's own content in a window: the menu, the journal, the event window with its cards
// and the rationing window, reached by taps. Set QUELVAR_SCREENSHOT_DIR to keep the frames.
#include "support/CampaignRun.h"
#include "support/FirstDay.h"
#include "support/ScreenWindow.h"
#include "support/SurvivalAutopilot.h"
#include "support/TempFolder.h"

#include "graph/events/SurvivalEvent.h"
#include "platform/random/Random.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "station/event/EventView.h"
#include "station/expedition/ExpeditionWindow.h"
#include "survival/crew/Character.h"
#include "survival/crew/CharacterAttribute.h"
#include "survival/crew/CharacterList.h"
#include "survival/crew/RuntimeCharacterData.h"
#include "survival/decks/PlanetDeck.h"
#include "survival/events/BaseActionCondition.h"
#include "survival/events/QuelvarEventManager.h"
#include "survival/expeditions/ExpeditionData.h"
#include "survival/items/GameResource.h"
#include "survival/items/ItemList.h"
#include "survival/items/Remedium.h"
#include "survival/items/Resource.h"
#include "survival/scheduler/Scheduler.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

using namespace quelvar;
using namespace quelvar::platform;
using namespace quelvar::testing;

namespace {

// Drives the game's content in a window and judges it by the pixels drawn as well as by widget and
// game state. SetUp opens the window, seeds the random source, builds the run on the window's
// renderer and then the pilot on the run. A test reaches a state by taps through the pilot, draws
// a frame and measures widget areas in it. A frame is a snapshot, so it has to be drawn again
// after a tap or a change of content before the new state can be measured.
class ContentScreenTest : public ::testing::Test {
public:
    void SetUp() override {
        // GTEST_SKIP returns from SetUp and keeps the test body from running, so the run and pilot
        // that stay empty here are not dereferenced.
        if (const auto whyNot = window.Open()) GTEST_SKIP() << "no SDL video: " << *whyNot;
        // Seeding comes before the run is built, so random draws made while building it already
        // follow the seed.
        Random::Seed(TestSeed(2));
        run.emplace(folder.Path(), GameContent(), CampaignRun::WITH_MENU, &window.Renderer());
        pilot.emplace(*run, SurvivalAutopilotLinks{&run->Get<SurvivalData>("survival_data"),
                                                   &run->Get<CharacterList>("crew_list"),
                                                   &run->Get<ItemList>("item_list")});
    }

    // The menu's survival-only start, on a quiet first day.
    void StartSurvival() {
        // The start is passed as a callback because StartWithFirstDay has to wrap it. A test that
        // is already in the menu passes its own taps instead.
        StartWithFirstDay(*run, [this] { pilot->StartSurvivalFromMenu(); });
    }

    PixelBuffer DrawFrame(const std::string& keepAs) {
        return window.DrawFrame(pilot->Screen().sceneLayer, run->screen, keepAs);
    }

    // How many pixels of the widget's area differ from the colour at its top left corner.
    int Drawn(const PixelBuffer& frame, const std::string& layer, const std::string& path) {
        // A widget that is not found counts as zero pixels, so a check for a minimum fails with
        // its message instead of reading through a null pointer.
        const auto* widget = pilot->Screen().WindowWidget(layer, path);
        if (!widget) return 0;
        const auto area = widget->ScreenRect();
        // The corner serves as the background colour. An area filled with one flat colour
        // therefore gives 0 whatever that colour is, and a picture counts only where it departs
        // from its corner.
        const auto corner = frame.At(static_cast<int>(area.X), static_cast<int>(area.Y));
        int count = 0;
        // Both edges are cut to whole pixels and the far one is excluded. An area with X 10.6 and
        // Width 20 covers columns 10 to 29, since 30.6 becomes 30.
        for (int y = static_cast<int>(area.Y); y < static_cast<int>(area.Y + area.Height); ++y)
            for (int x = static_cast<int>(area.X); x < static_cast<int>(area.X + area.Width); ++x)
                if (frame.At(x, y) != corner) ++count;
        return count;
    }

    // Members are destroyed in reverse order: the pilot first, then the run, the folder and the
    // window. The pilot's links point into the run, and the run was given the window's renderer
    // and the folder's path, so this order of declaration has to stay.
    ScreenWindow window;
    TempFolder folder;
    std::optional<CampaignRun> run;
    std::optional<SurvivalAutopilot> pilot;
};

} // namespace

TEST_F(ContentScreenTest, TheFirstDayShowsTheJournalTheEventWithItsCardsAndTheRations) {
    pilot->OpenMenu();
    auto frame = DrawFrame("menu.png");
    EXPECT_GT(Drawn(frame, "Menu", "CadetPanel/Posture"), 1000) << "the captain's portrait";

    pilot->TapWidget("Menu", "Survival");
    run->WaitUntilDayStarted();
    pilot->TapProp("StarlogComputer");
    frame = DrawFrame("journal.png");
    EXPECT_EQ(StationScene::OpenWindow(), "StarlogWindow");
    pilot->TapWidget("StarlogWindow", "Close");

    pilot->TapProp("EventComputer");
    ASSERT_EQ(StationScene::OpenWindow(), "EventWindow");
    // The card is tapped before the frame is drawn, because CurrentChoiceDisplay is measured for
    // the picked card in that same frame.
    pilot->TapWidget("EventWindow", "Card3");
    frame = DrawFrame("event.png");
    EXPECT_GT(Drawn(frame, "EventWindow", "Card3/Icon"), 1000) << "the picked card's picture";
    EXPECT_GT(Drawn(frame, "EventWindow", "CurrentChoiceDisplay"), 1000) << "the picked card beside them";
    pilot->TapWidget("EventWindow", "Accept");

    pilot->TapProp("Rations0");
    ASSERT_EQ(StationScene::OpenWindow(), "RationingWindow0");
    pilot->TapWidget("RationingWindow0", "Item0/Single");
    frame = DrawFrame("rationing.png");
    EXPECT_GT(Drawn(frame, "RationingWindow0", "Icon"), 1000) << "the member's portrait";
}

namespace {

// Every card the kind offers shows a picture; gives the positions that show none.
std::vector<int32_t> CardsWithoutPicture(ContentScreenTest& test, EventView& window,
                                         const PixelBuffer& frame) {
    // Positions are collected instead of a plain yes or no, so a failed IsEmpty names the bare
    // cards. Cards that are not enabled are passed over, which lets a kind offer fewer than
    // CARD_COUNT cards. An enabled card is bare when fewer than 1000 pixels of its icon area
    // differ from the corner.
    std::vector<int32_t> bare;
    for (int32_t position = 0; position < ChoiceCardsController::CARD_COUNT; ++position)
        if (window.Cards().Card(position).Enabled() &&
            test.Drawn(frame, "EventWindow", "Card" + std::to_string(position) + "/Icon") < 1000)
            bare.push_back(position);
    return bare;
}

} // namespace

TEST_F(ContentScreenTest, EachKindOfCardShowsItsPictureAndACardThatCannotBePickedIsDimmed) {
    StartSurvival();
    pilot->TapProp("StarlogComputer");
    pilot->TapWidget("StarlogWindow", "Close");
    pilot->TapProp("EventComputer");
    auto& window = *FindFirst<EventView>();

    // The window stays open while its content is replaced kind by kind, and a new frame is drawn
    // after each change. The arrays have four places, and those without an initializer are null:
    // here two members are followed by two null pointers.
    window.SetChoiceContent(
        std::array<Character*, 4>{&run->Get<Character>("char_captain"), &run->Get<Character>("char_tobin")});
    EXPECT_THAT(CardsWithoutPicture(*this, window, DrawFrame("cards-members.png")), ::testing::IsEmpty());
    window.SetChoiceContent(std::array<IItem*, 4>{&run->Get<Remedium>("item_asset_medkit"),
                                                  &run->Get<Remedium>("item_asset_tablets")},
                            false);
    EXPECT_THAT(CardsWithoutPicture(*this, window, DrawFrame("cards-items.png")), ::testing::IsEmpty());
    window.SetChoiceContent(
        std::array<BaseActionCondition*, 4>{&run->Get<BaseActionCondition>("cond_route_lift"),
                                            &run->Get<BaseActionCondition>("cond_route_crawlway"),
                                            &run->Get<BaseActionCondition>("cond_route_medbay"),
                                            &run->Get<BaseActionCondition>("cond_route_cold_deck")});
    EXPECT_THAT(CardsWithoutPicture(*this, window, DrawFrame("cards-pictures.png")), ::testing::IsEmpty());

    // The store holds 8 mineral, 12 power and 6 chemicals: the power card asks too much.
    window.SetChoiceContent(true, GameResource(&run->Get<Resource>("res_mineral"), 3),
                            GameResource(&run->Get<Resource>("res_power"), 50),
                            GameResource(&run->Get<Resource>("res_chemical"), 2));
    // One frame serves both the picture check and the brightness comparison, so the three cards
    // are compared as they looked at the same moment.
    const auto frame = DrawFrame("cards-resources.png");
    EXPECT_THAT(CardsWithoutPicture(*this, window, frame), ::testing::IsEmpty());
    // This is asserted first so that the comparison below really sets a card that cannot be picked
    // (50 asked, 12 held) against two that can (3 of 8 and 2 of 6).
    ASSERT_FALSE(window.Cards().Card(1).Interactable());
    const auto corner = [&](int32_t position) {
        const auto area =
            pilot->Screen().WindowWidget("EventWindow", "Card" + std::to_string(position))->ScreenRect();
        // The sample lies two pixels in from the card's top left corner, so a card at 100, 40 is
        // read at 102, 42. The three channels are added up as a simple measure of brightness: 200,
        // 180 and 160 give 540.
        const auto colour = frame.At(static_cast<int>(area.X + 2), static_cast<int>(area.Y + 2));
        return colour.R + colour.G + colour.B;
    };
    EXPECT_LT(corner(1), corner(0)) << "the power card is dimmed";
    EXPECT_EQ(corner(0), corner(2)) << "the cards that can be picked look alike";
}

// The captain's panel shows the level icon and the name of each of her five attributes; the
// attribute cards of an event show the level icons of the member they are offered for; the
// captain's room hangs her keepsake.
TEST_F(ContentScreenTest, AttributeLevelsShowTheirIconsOnThePanelAndTheCardsAndTheRoomIsDressed) {
    pilot->OpenMenu();
    auto frame = DrawFrame("menu-stats.png");
    const std::vector<std::string> names{"Strength", "Wits", "Salvage", "Haul", "Speed"};
    for (size_t i = 0; i < names.size(); ++i) {
        SCOPED_TRACE(i);
        // An icon stands on no plate, so it covers only part of its square.
        EXPECT_GT(Drawn(frame, "Menu", "CadetPanel/Stat" + std::to_string(i)), 500);
        // The cast gives null both for a missing widget and for one that is not a Label, so the
        // assertion below covers both cases.
        const auto* label = dynamic_cast<const Label*>(
            pilot->Screen().WindowWidget("Menu", "CadetPanel/StatLabel" + std::to_string(i)));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->Text, names[i]);
    }
    EXPECT_GT(Drawn(frame, "Menu", "TitleBanner"), 1000) << "the skewed banner behind the title";

    // The menu is already open here, so the start is made of its own taps instead of going through
    // StartSurvival.
    StartWithFirstDay(*run, [this] {
        pilot->TapWidget("Menu", "Survival");
        run->WaitUntilDayStarted();
    });
    const auto* keepsake = pilot->Screen().WindowWidget("CaptainsRoom", "Keepsake_char_captain");
    ASSERT_NE(keepsake, nullptr);
    EXPECT_TRUE(keepsake->Visible) << "the run's captain is Maren";
    // Taps beside her figure reach the station under the portrait.
    ASSERT_NE(dynamic_cast<const Image*>(keepsake), nullptr);
    // The static_cast relies on the dynamic_cast asserted just above.
    EXPECT_FLOAT_EQ(static_cast<const Image*>(keepsake)->AlphaHitTestMinimumThreshold, 1);

    pilot->TapProp("StarlogComputer");
    pilot->TapWidget("StarlogWindow", "Close");
    pilot->TapProp("EventComputer");
    auto& window = *FindFirst<EventView>();
    window.SetChoiceContent(
        &run->Get<Character>("char_tobin"),
        std::array<const CharacterAttribute*, 4>{&run->Get<CharacterAttribute>("attribute_strength"),
                                                 &run->Get<CharacterAttribute>("attribute_wits"),
                                                 &run->Get<CharacterAttribute>("attr_agl")});
    frame = DrawFrame("cards-attributes.png");
    EXPECT_THAT(CardsWithoutPicture(*this, window, frame), ::testing::IsEmpty());
}

// The game's choice events in the window, each on its own day: every shown card has its picture
// (attribute level, portrait, item, resource or route picture) and every card that cannot be
// picked looks dimmed. Once the medkit is traded away, its item card and the route through the
// med bay are among those.
TEST_F(ContentScreenTest, TheChoiceEventsShowTheirCardsAndDimWhatCannotBePicked) {
    struct Day {
        std::string Event;
        // The item card to tap, else the first card that can be picked.
        std::string TapItem;
        // The item or picture option whose card must be dimmed.
        std::string MustDim;
    };
    // The order of the rows matters: the medkit is given away on the trader's day, and the rows
    // after it expect its card and then the med bay route to be dimmed. Moving the trader below
    // them would leave the medkit on the shelf when they are checked.
    const std::vector<Day> days{
        {"event_antenna_mount", "", ""},
        {"event_night_shift", "", ""},
        {"event_sick_bay", "", ""},
        {"event_coolant_flush", "", ""},
        {"event_trader_skiff", "item_asset_medkit", ""},
        {"event_jammed_valve", "", "item_asset_medkit"},
        {"event_route_hatch", "", "cond_route_medbay"},
        {"event_spiced_stew", "", ""},
    };
    // Gives an option an identity that holds from one day to the next, so its picture can be
    // recognised later. Cards of other kinds, and picture cards without a condition, give an empty
    // string.
    const auto option = [](const ChoiceCardController& card) -> std::string {
        if (card.GetChoiceType() == EPlayerChoice::ITEM) return card.GetItemValue().Guid();
        if (card.GetChoiceType() == EPlayerChoice::SPRITE && card.ActionCondition())
            return card.ActionCondition()->Guid();
        return "";
    };
    // The brightness of each option's picture where its card could be picked.
    std::map<std::string, long> brightPicture;
    StartSurvival();
    // One event a day from day two, so that no other event changes the shelves between them.
    auto& scheduler = run->Get<Scheduler>("scheduler");
    // The first listed event is scheduled while the opening day is still running. That day is then
    // played and ended, so the loop starts on the event's own day.
    scheduler.ScheduleEvent(run->Get<SurvivalEvent>(days.front().Event), 1, 1, true);
    pilot->PlayDay();
    pilot->EndDay();
    for (size_t index = 0; index < days.size(); ++index) {
        const auto& day = days[index];
        SCOPED_TRACE(day.Event);
        // Each day schedules the event of the next one before it ends: the night shift is
        // scheduled during the antenna day. The last row has no successor, hence the bounds check.
        if (index + 1 < days.size())
            scheduler.ScheduleEvent(run->Get<SurvivalEvent>(days[index + 1].Event), 1, 1, true);
        pilot->TapProp("StarlogComputer");
        pilot->TapWidget("StarlogWindow", "Close");
        pilot->TapProp("EventComputer");
        auto& window = *FindFirst<EventView>();
        auto& cards = window.Cards();
        // The frame is drawn before any card is tapped, so the differences in brightness measured
        // below do not come from a selection.
        const auto frame = DrawFrame("choice-" + day.Event + ".png");
        EXPECT_THAT(CardsWithoutPicture(*this, window, frame), ::testing::IsEmpty());
        const auto corner = [&](int32_t position) {
            const auto area =
                pilot->Screen().WindowWidget("EventWindow", "Card" + std::to_string(position))->ScreenRect();
            const auto colour = frame.At(static_cast<int>(area.X + 2), static_cast<int>(area.Y + 2));
            return colour.R + colour.G + colour.B;
        };
        // Positions are added in ascending order, so pickable.front() is the leftmost index that
        // can be picked.
        std::vector<int32_t> pickable, dimmed;
        std::optional<int32_t> wanted;
        for (int32_t position = 0; position < ChoiceCardsController::CARD_COUNT; ++position) {
            const auto& card = cards.Card(position);
            if (!card.Enabled()) continue;
            (card.Interactable() ? pickable : dimmed).push_back(position);
            if (!day.TapItem.empty() && option(card) == day.TapItem) wanted = position;
            if (!day.MustDim.empty() && option(card) == day.MustDim) {
                EXPECT_FALSE(card.Interactable()) << day.MustDim;
            }
        }
        // This has to hold before the tap below: value_or evaluates its argument even when a
        // wanted card was found, and front() on an empty vector is undefined.
        ASSERT_FALSE(pickable.empty());
        // Adds up the channels over the whole icon area, unlike corner, which reads one pixel of
        // the card. A total compares fairly only between pictures of the same option drawn at the
        // same size.
        const auto picture = [&](int32_t position) {
            const auto area = pilot->Screen()
                                  .WindowWidget("EventWindow", "Card" + std::to_string(position) + "/Icon")
                                  ->ScreenRect();
            long sum = 0;
            for (int y = static_cast<int>(area.Y); y < static_cast<int>(area.Y + area.Height); ++y)
                for (int x = static_cast<int>(area.X); x < static_cast<int>(area.X + area.Width); ++x)
                    sum += frame.At(x, y).R + frame.At(x, y).G + frame.At(x, y).B;
            return sum;
        };
        // A later day overwrites the brightness noted earlier for the same option. Options without
        // an identity all share the empty key, which the lookup below ignores.
        for (const int32_t position : pickable)
            brightPicture[option(cards.Card(position))] = picture(position);
        // A dimmed picture is compared only when the same option was seen pickable, on this day or
        // an earlier one. The empty key is left out because it would set unrelated pictures
        // against each other.
        for (const int32_t position : dimmed) {
            if (const auto bright = brightPicture.find(option(cards.Card(position)));
                bright != brightPicture.end() && !bright->first.empty()) {
                // In whole numbers this asks for less than 80% of the bright total. For a bright
                // total of 100000, a dimmed 79999 passes and 80000 does not, as both sides then
                // come to 400000.
                EXPECT_LT(picture(position) * 5, bright->second * 4) << "the picture dims with its card";
            }
        }
        // Every dimmed card is held against every pickable one, so a single dimmed card as bright
        // as any pickable one fails.
        for (const int32_t position : dimmed) {
            for (const int32_t other : pickable)
                EXPECT_LT(corner(position), corner(other)) << "card " << position << " beside card " << other;
        }
        if (!day.TapItem.empty()) {
            ASSERT_TRUE(wanted.has_value());
        }
        // Without a wanted item the first pickable card is taken. Accepting it and ending the day
        // brings on the event scheduled at the top of this pass.
        pilot->TapWidget("EventWindow", "Card" + std::to_string(wanted.value_or(pickable.front())));
        pilot->TapWidget("EventWindow", "Accept");
        pilot->EndDay();
    }
}

TEST_F(ContentScreenTest, TheJournalShowsTheCrewTheGoalTheGoalLineAndAScrolledReport) {
    StartSurvival();
    // The journal may already stand open when the day starts, and the prop is tapped only if it
    // does not.
    if (StationScene::OpenWindow() != "StarlogWindow") pilot->TapProp("StarlogComputer");
    pilot->TapWidget("StarlogWindow", "Panel/PanelToggles/Crew");
    auto frame = DrawFrame("journal_day1_crew.png");
    EXPECT_GT(Drawn(frame, "StarlogWindow", "Panel/Pages/Content/CrewPanel/Member1/Portrait"), 1000)
        << "a second member on the first day";
    pilot->TapWidget("StarlogWindow", "Panel/PanelToggles/Goals");
    frame = DrawFrame("journal_day1_goals.png");
    // A pip is a small picture, so the bar is 100 differing pixels here instead of the 1000 used
    // for portraits.
    EXPECT_GT(Drawn(frame, "StarlogWindow", "Panel/Pages/Content/GoalsPanel/PersonalGoalProgress/Step0"), 100)
        << "the pips' pictures";
    pilot->TapWidget("StarlogWindow", "Panel/Close");
    // Checked before any expedition can take the suit away.
    EXPECT_TRUE(pilot->Screen().IsDrawn("Suit1")) << "the suit on its stand";

    // Tomorrow is arranged through NameTomorrow before today is played and ended, since after
    // EndDay that tomorrow has already begun.
    for (int day = 1; day <= 7; ++day) {
        NameTomorrow(*run);
        pilot->PlayDay();
        pilot->EndDay();
    }
    if (StationScene::OpenWindow() != "StarlogWindow") pilot->TapProp("StarlogComputer");
    run->Step();
    frame = DrawFrame("journal_goal_line_glow.png");
    EXPECT_GT(Drawn(frame, "StarlogWindow", "Panel/PanelToggles/Goals"), 1000) << "the glowing tab";
    // A missing widget and one that is not a ScrollView both give null, which the next line
    // catches before the page is scrolled.
    auto* pages = dynamic_cast<ScrollView*>(pilot->Screen().WindowWidget("StarlogWindow", "Panel/Pages"));
    ASSERT_TRUE(pages);
    // A busy day: more lines than the page shows.
    for (int line = 0; line < 30; ++line)
        QuelvarEventManager::Instance()->DisplayGoalsUpdate(LocalizedString{"GOAL_LINE_UPDATED"}, {});
    DrawFrame("journal_long.png");
    run->Step();
    pages->Scroll(-3);
    frame = DrawFrame("journal_scrolled.png");
    // The slider's visibility is read from the widget itself, as the picture alone does not say
    // whether the page can be scrolled.
    EXPECT_TRUE(pilot->Screen().WindowWidget("StarlogWindow", "Panel/PagesSlider")->Visible);
    pilot->TapWidget("StarlogWindow", "Panel/Close");
    pilot->TapProp("DayDisplay");
    frame = DrawFrame("desk.png");
    pilot->TapWidget("EndOfDayWindow", "Close");
    frame = DrawFrame("station.png");

    // The captain starves: the lost run's summary.
    auto& captain = run->Get<CharacterList>("crew_list").GetCaptain()->RuntimeData();
    for (const char* need : {"need_food", "need_water"})
        captain.SetNeedValue(need, 0);
    captain.SetNeedValue("need_health", 0.05f);
    // The nights stop as soon as the captain is dead, and after four at the latest. Health starts
    // just above zero so that the ending is reached through the game's own EndDay.
    for (int night = 0; night < 4 && captain.IsAlive(); ++night) {
        NameTomorrow(*run);
        run->AcceptCard(0);
        run->EndDay();
    }
    if (StationScene::OpenWindow() != "StarlogWindow") pilot->TapProp("StarlogComputer");
    pilot->TapWidget("StarlogWindow", "Close");
    // Game time has to pass between closing the journal and drawing, so that the lost summary is
    // on the screen when its title is measured.
    run->StepSeconds(8);
    frame = DrawFrame("end_screen.png");
    EXPECT_GT(Drawn(frame, "LostPanel", "Title"), 1000) << "the lost summary's title";
}

// The station with its visitor, the map's tooltip, the desk with both papers, and the missions
// screen. Set QUELVAR_SCREENSHOT_DIR to keep the frames.
TEST_F(ContentScreenTest, TheDeskHoldsBothPapersTheMapExplainsItsPointsAndTheVisitorStandsBy) {
    pilot->StartSurvivalFromMenu();
    if (StationScene::OpenWindow() == "StarlogWindow") pilot->TapWidget("StarlogWindow", "Panel/Close");
    auto& station = pilot->Screen();
    EXPECT_TRUE(station.IsDrawn("VisitorFigure"));
    DrawFrame("station_visitor.png");

    // A workshop job and an expedition planned today, on a planet.
    run->Get<ExpeditionData>("system_expedition").SetIsAvailable(true);
    // The expedition system and the planet are both switched on before the day is played and the
    // map opened, since the steps below need a visible destination point.
    run->Get<PlanetDeck>("planet_deck_1").SetActive(true);
    pilot->CraftWhenIdle("ITEM_MEDKIT");
    pilot->PlayDay();
    pilot->TapProp("Map");
    ASSERT_EQ(StationScene::OpenWindow(), "ExpeditionWindow");
    const auto* points = station.WindowWidget("ExpeditionWindow", "Panel/DestinationPage/Map/Points");
    ASSERT_TRUE(points && !points->Children().empty());
    const Widget* point = nullptr;
    // Takes the first point that is visible together with all its parents. Hidden points are
    // passed over, and if none is visible the assertion below stops the test.
    for (const auto& child : points->Children())
        if (!point && child->IsVisibleInHierarchy()) point = child.get();
    ASSERT_TRUE(point);
    const auto area = point->ScreenRect();
    // The centre of the point: an area with X 200 and Width 40 gives 220. The same spot is used
    // for hovering and later for the tap.
    const Point at{area.X + area.Width / 2, area.Y + area.Height / 2};
    // The pilot's taps are too short for a tooltip, so the pointer is held on the point by hand
    // for 45 frames. The sample is set again on each pass, then routed to the screen and after it
    // to the scene layer, before the game takes its step.
    for (int frame = 0; frame < 45; ++frame) {
        station.input.Next = {{true, at}};
        station.input.BeginFrame();
        station.router.Route(station.input, run->screen);
        station.sceneLayer.Route(station.input, run->screen);
        run->Step();
    }
    // The tooltip is looked up on the run's screen and not inside the expedition window.
    const auto* tooltip = run->screen.Find("Tooltips/ExpeditionWindowTooltip");
    ASSERT_TRUE(tooltip);
    EXPECT_TRUE(tooltip->Visible) << "the point explains its destination";
    DrawFrame("map_tooltip.png");
    station.Tap(at);
    // Accept is tapped once for each page: after the destination, after the crew member and after
    // the equipment. Each choice has to be made before its Accept.
    pilot->TapWidget("ExpeditionWindow", "Panel/Accept");
    // Only the first visible slot is tapped; without the break every visible one would be. The
    // path is built from the slot's own name, so it does not depend on how the slots are numbered.
    for (const auto& slot : station.WindowWidget("ExpeditionWindow", "Panel/CharacterPage/Slots")->Children())
        if (slot->IsVisibleInHierarchy()) {
            pilot->TapWidget("ExpeditionWindow", "Panel/CharacterPage/Slots/" + slot->Name);
            break;
        }
    pilot->TapWidget("ExpeditionWindow", "Panel/Accept");
    pilot->TapWidget("ExpeditionWindow", "Panel/EquipmentPage/ItemSlot0/Next");
    pilot->TapWidget("ExpeditionWindow", "Panel/Accept");
    DrawFrame("expedition_paper.png");
    // Waits half a second beyond the window's closing delay before the plan is checked and the
    // desk is opened.
    run->StepSeconds(ExpeditionView::CLOSE_WINDOW_DELAY + 0.5);
    ASSERT_TRUE(run->Get<ExpeditionData>("system_expedition").RuntimeData().IsPlanned);
    pilot->TapProp("DayDisplay");
    const auto frame = DrawFrame("desk.png");
    EXPECT_GT(Drawn(frame, "EndOfDayWindow", "Panel/ExpeditionPaper/DestinationSection/Picture"), 100)
        << "the destination's picture on the desk";
    pilot->TapWidget("EndOfDayWindow", "Close");

    pilot->OpenMenu();
    // The missions screen is reached last, because opening the menu leaves the station that the
    // steps above work in.
    pilot->TapWidget("Menu", "Missions");
    DrawFrame("missions.png");
}
