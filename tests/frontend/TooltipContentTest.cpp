/*
 * Feeds tooltip contents to their handlers and checks the exact text that reaches a label,
 * together with logged messages and thrown exceptions. The base fixture loads game data and terms,
 * resets the runtime state and sets up a panel with one label; derived fixtures add builders for
 * the settings of one handler. A typical test fills a content, calls HandleContent and compares
 * the label, then changes the data and repeats with the same handler, so later checks build on the
 * state left by earlier ones. Some handlers also answer localization parameters, and the tests on
 * the sex parameter follow how long they do so.
 */
#include "core/base/TooltipTerm.h"
#include "frontend/tooltips/CharacterTooltipContentHandler.h"
#include "frontend/tooltips/CraftingItemUITooltipContentHandler.h"
#include "frontend/tooltips/CraftingTooltipContentHandler.h"
#include "frontend/tooltips/EventUITooltipContentHandler.h"
#include "frontend/tooltips/ExpeditionTooltipContentHandler.h"
#include "frontend/tooltips/ExpeditionUITooltipContentHandler.h"
#include "frontend/tooltips/MenuTooltips.h"
#include "frontend/tooltips/PropTooltipContentHandlers.h"
#include "frontend/tooltips/PropTooltipContents.h"
#include "frontend/tooltips/TooltipText.h"
#include "frontend/tooltips/WindowTooltipContentHandlers.h"
#include "frontend/tooltips/WindowTooltipContents.h"
#include "graph/variables/GlobalVariables.h"
#include "main/GameTypes.h"
#include "outcomes/achievements/Achievement.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/l10n/Localization.h"
#include "platform/scene/EngineTest.h"
#include "platform/ui/Label.h"
#include "platform/ui/Widget.h"
#include "station/cards/ChoiceCardController.h"
#include "station/expedition/ExpeditionPlanner.h"
#include "station/workshop/LengthsRanges.h"
#include "survival/crafting/CraftingData.h"
#include "survival/crew/Character.h"
#include "survival/crew/CharacterAttribute.h"
#include "survival/crew/CharacterList.h"
#include "survival/crew/CharacterStatus.h"
#include "survival/daycycle/SurvivalData.h"
#include "survival/decks/PlanetDeck.h"
#include "survival/expeditions/ExpeditionData.h"
#include "survival/items/ConsumableRemedium.h"
#include "survival/items/Item.h"
#include "survival/items/ItemList.h"
#include "survival/items/PlayerResources.h"
#include "survival/items/Resource.h"
#include "survival/systems/ShipSystem.h"
#include "survival/systems/SuitData.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace quelvar {
namespace {

using platform::LocalizedString;
using platform::LogLevel;

// Takes a term key, not display text: the wording in the expected strings comes from the loaded
// terms.
LocalizedString T(const char* term) {
    return {term};
}

// tests/fixtures/frontend/tooltips: a crew of Ann (captain, female, wit 0.9) and Ben (male, wit
// 0.5); statuses of every colour; a store of ore 6 and gas 1; a level-1 workshop with a saw
// (owned, upgradable, level 1 of 2), a lamp (not owned, costs gas 1), a laser (needs workshop
// level 2) and tea (3 of at most 3); a scanner, a suit and an expedition bay.
class TooltipContentTest : public platform::testing::EngineTest {
protected:
    // The order matters: types and terms are in place before the folders load, and the resets come
    // last because they work on loaded assets. A guid that is missing here makes Get throw and
    // fails the test before its body runs.
    TooltipContentTest() {
        RegisterGameTypes(database);
        platform::Localization::Instance().LoadTerms(QUELVAR_FIXTURES_DIR "/frontend/tooltips/terms.json");
        database.LoadFolder(QUELVAR_FIXTURES_DIR "/frontend/tooltips/assets");
        database.LoadFolder(QUELVAR_FIXTURES_DIR "/frontend/tooltips/model");
        // The streamed part is evaluated only when the expectation fails, so front() is not called
        // on an empty error list.
        EXPECT_TRUE(database.Errors().empty()) << database.Errors().front();
        Get<GlobalStringVariable>("v_end_day_name").ResetData();
        Get<GlobalLocalizedStringVariable>("v_place").ResetData();
        for (const char* guid : {"ch_ann", "ch_ben"})
            Get<Character>(guid).ResetData();
        for (const char* guid : {"i_saw", "i_lamp", "i_laser", "i_tea"})
            Get<IItem>(guid).ResetData();
        Get<PlayerResources>("store").ResetData();
        // The list points at the same assets that tests fetch by guid, so a change made through
        // Get is seen by a handler that walks this list.
        Get<ItemList>("items").Items = {&Get<IItem>("i_saw"), &Get<IItem>("i_lamp"), &Get<IItem>("i_laser"),
                                        &Get<IItem>("i_tea")};
        // The crew is emptied first so that the positions are fixed: Ann is at index 0 and Ben at
        // index 1, which later tests rely on.
        Crew().ResetCharFromList();
        Crew().AddCharToList(&Get<Character>("ch_ann"));
        Crew().AddCharToList(&Get<Character>("ch_ben"));
        Workshop().ResetData();
        for (const char* guid : {"sys_scanner", "sys_suit", "sys_bay"})
            Get<ShipSystem>(guid).SetIsAvailable(true);
        // Drops whatever loading and resetting logged, so tests can expect an exact number of
        // errors.
        log.Clear();
    }

    // Throws instead of returning null, so a mistyped guid or a wrong type fails the one test with
    // the guid in its message. One asset can be fetched under several types: "sys_bay" serves both
    // as ShipSystem and as ExpeditionData. The reference is mutable even though the method is
    // const.
    template <typename T> T& Get(std::string_view guid) const {
        auto* asset = database.Find<T>(guid);
        if (!asset) throw std::runtime_error("no asset " + std::string(guid));
        return *asset;
    }
    CharacterList& Crew() const { return Get<CharacterList>("ch_crew"); }
    Character& Ann() const { return Get<Character>("ch_ann"); }
    Character& Ben() const { return Get<Character>("ch_ben"); }
    CraftingData& Workshop() const { return Get<CraftingData>("workshop"); }
    TooltipTerm* TermLine() const { return &Get<TooltipTerm>("term_set"); }
    // Adds the statuses in the given order, which is also the order in which the expected crew
    // texts list them.
    void Give(Character& member, const std::vector<const char*>& statuses) const {
        for (const char* guid : statuses)
            member.RuntimeData().AddStatus(&Get<CharacterStatus>(guid));
    }

    // GoogleTest builds a new fixture for each test, so every test loads its own database and may
    // change assets freely.
    platform::AssetDatabase database;
    platform::Widget panel{"Panel", {0, 0, 400, 200}};
    // Refers to a child of `panel`, so it has to be declared after it. Handlers get its address
    // and tests read the result from its Text.
    platform::Label& label = panel.AddChild<platform::Label>("Text", platform::Rect{0, 0, 400, 200});
};

// Formats

struct FormatCase {
    const char* format;
    std::vector<std::string> arguments;
    const char* expected;
    // When true, exactly one error is expected and `expected` repeats the format unchanged.
    bool error;
};

// The base fixture is already a GoogleTest fixture, so the parameter comes in through
// WithParamInterface; TestWithParam would bring in a second ::testing::Test base. The fixture is
// needed here for its log.
class CompositeFormatTest : public TooltipContentTest, public ::testing::WithParamInterface<FormatCase> {};

TEST_P(CompositeFormatTest, FillsPlaceholdersOrLogsOneErrorNamingTheTermAndShowsTheTextAsItIs) {
    const auto& c = GetParam();
    EXPECT_EQ(tooltip_text::Format(c.format, c.arguments, "TERM_X"), c.expected);
    // Both directions count: a good format must log nothing, and a bad one must not report the
    // same problem twice.
    EXPECT_EQ(log.Count(LogLevel::Error), c.error ? 1u : 0u);
    if (c.error) {
        EXPECT_TRUE(log.Contains(LogLevel::Error, "TERM_X"));
    }
}

// The number after the comma is a field width: {0,4} right-aligns "ab" as "  ab", {1,-3}
// left-aligns "c" as "c  ". Doubled braces give literal ones, and N2 leaves the string "7" as it
// is. The last four cases fail for different reasons: an index past the single argument, a
// placeholder left open, an index that is no number, and a lone closing brace. None of them may be
// filled in part.
INSTANTIATE_TEST_SUITE_P(Formats, CompositeFormatTest,
                         ::testing::Values(FormatCase{"{1} before {0}", {"a", "b"}, "b before a", false},
                                           FormatCase{"[{0,4}|{1,-3}]", {"ab", "c"}, "[  ab|c  ]", false},
                                           FormatCase{"{{0}} is {0:N2}", {"7"}, "{0} is 7", false},
                                           FormatCase{"Tea {1}", {"3"}, "Tea {1}", true},
                                           FormatCase{"Tea {0", {"3"}, "Tea {0", true},
                                           FormatCase{"Tea {x}", {"3"}, "Tea {x}", true},
                                           FormatCase{"Tea }", {"3"}, "Tea }", true}));

// Crew members

struct CrewCase {
    const char* name;
    std::vector<const char*> statuses;
    // Decides what a dead member shows: true lets the dead status stand alone, false lists it
    // among the others in its turn.
    bool deadHandling;
    const char* expected;
};

class CrewTooltipTest : public TooltipContentTest, public ::testing::WithParamInterface<CrewCase> {};

TEST_P(CrewTooltipTest, ShowsTheNameAndTheVisibleStatusesColouredByKind) {
    Give(Ann(), GetParam().statuses);
    CharacterTooltipSettings settings{&label,
                                      T("COLOR_GOOD"),
                                      T("COLOR_BAD"),
                                      T("COLOR_WARN"),
                                      GetParam().deadHandling,
                                      true,
                                      &Get<CharacterStatus>("st_dead")};
    CharacterTooltipContentHandler handler(panel, settings);
    // CharacterIndex keeps its default, which selects Ann, the first of the crew and the one who
    // was given the statuses.
    CharacterTooltipContent content;
    content.Characters = &Crew();
    handler.HandleContent(content);
    EXPECT_EQ(label.Text, GetParam().expected);
}

// A hidden status leaves no trace: with nothing else to show, even the blank line after the name
// is missing. Good, bad and warning statuses take their colour from the settings, while "Bored"
// belongs to none of them and stays untagged. In "DeadOnly" the statuses added before and after
// the dead one both vanish; with the handling off the same status is simply one more red line.
INSTANTIATE_TEST_SUITE_P(
    Crew, CrewTooltipTest,
    ::testing::Values(
        CrewCase{"NoVisibleStatus", {"st_hidden"}, true, "Ann Ash\n"},
        CrewCase{
            "EveryKind",
            {"st_hungry", "st_hidden", "st_rested", "st_wired", "st_bored"},
            true,
            "Ann "
            "Ash\n\n<color=red>Hungry</color>\n<color=#00FF00>Rested</color>\n<color=orange>Wired</color>\n"
            "Bored\n"},
        CrewCase{
            "DeadOnly", {"st_hungry", "st_dead", "st_rested"}, true, "Ann Ash\n\n<color=red>Dead</color>\n"},
        CrewCase{"DeadAsAnyStatus",
                 {"st_rested", "st_dead"},
                 false,
                 "Ann Ash\n\n<color=#00FF00>Rested</color>\n<color=red>Dead</color>\n"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TooltipContentTest, ACrewTooltipIsValidOnlyForAnIndexInsideTheCrewOrAForcedMember) {
    CharacterTooltipContent content;
    content.Characters = &Crew();
    content.CharacterIndex = 1;
    EXPECT_TRUE(content.IsValid());
    // The crew has two members, so 1 is the last valid index and 2 the first invalid one. An
    // invalid content yields a null character and a warning, not an exception.
    content.CharacterIndex = 2;
    EXPECT_FALSE(content.IsValid()) << "the index equals the crew count";
    EXPECT_EQ(content.GetCharacter(), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Bad setup in CharacterTooltipContent in "));

    CharacterTooltipContent forced;
    // The flag and the pointer go together; Characters stays unset to show that the crew list is
    // not consulted for a forced member.
    forced.UseForcedCharacter = true;
    forced.ForcedCharacter = &Ben();
    EXPECT_TRUE(forced.IsValid()) << "no crew list is needed";
    // Empty colours and a null dead status are enough here, since Ben has no statuses to colour.
    CharacterTooltipContentHandler handler(panel, {&label, {}, {}, {}, true, true, nullptr});
    handler.HandleContent(forced);
    EXPECT_EQ(label.Text, "Ben Bell\n");
}

// The handler serves as a source for the TTCHARACTER_SEX placeholder, whose options are written
// female first, male second. Each HandleContent switches the answer to the member shown, and Hide
// ends it.
TEST_F(TooltipContentTest, ACrewHandlerAnswersTheSexParameterUntilItsPanelHides) {
    auto& l10n = platform::Localization::Instance();
    CharacterTooltipContentHandler handler(panel, {&label, {}, {}, {}, true, true, nullptr});
    CharacterTooltipContent content;
    content.Characters = &Crew();
    handler.HandleContent(content);
    EXPECT_EQ(l10n.GetTranslation("SEX_LINE"), "She waits");
    content.CharacterIndex = 1;
    handler.HandleContent(content);
    EXPECT_EQ(l10n.GetTranslation("SEX_LINE"), "He waits");
    // Ben is still shown, and his option would be the second; with one option in the term, that
    // one is used.
    EXPECT_EQ(l10n.GetTranslation("SEX_ONE"), "They wait") << "one option serves both sexes";
    handler.Hide();
    // With no source left to answer, the placeholder stays in the text unresolved.
    EXPECT_EQ(l10n.GetTranslation("SEX_LINE"), "{[TTCHARACTER_SEX|She/He]} waits");
}

// The workshop

class WorkshopTooltipTest : public TooltipContentTest {
protected:
    // The braced return builds the handler directly in the caller's variable, so no copy or move
    // takes place. The suit and the bay are passed twice: in the list of ship systems and again
    // under their own types.
    CraftingTooltipContentHandler Handler() {
        return {panel,
                {&label,
                 &Get<PlayerResources>("store"),
                 &Get<ItemList>("items"),
                 &Get<ExpeditionData>("sys_bay"),
                 &Workshop(),
                 {&Get<ShipSystem>("sys_scanner"), &Get<ShipSystem>("sys_suit"), &Get<ShipSystem>("sys_bay")},
                 &Get<SuitData>("sys_suit")}};
    }
    // Holds names for levels 1 and 2 only, which the level 3 check depends on. The additional
    // content stays unset until a test adds it.
    CraftingTooltipContent Content() {
        CraftingTooltipContent content;
        content.Crafting = &Workshop();
        content.CraftingNamesWithLevel = {T("WS_LEVEL1"), T("WS_LEVEL2")};
        content.StatusName = T("WS_STATUS");
        content.CraftableItemsTerm = T("WS_CRAFT");
        content.UpgradeableItemsTerm = T("WS_UPGRADE");
        content.RepairableItemsTerm = T("WS_REPAIR");
        content.RecyclableItemsTerm = T("WS_RECYCLE");
        content.DamagedStatus = T("WS_DAMAGED");
        content.BusyStatus = T("WS_BUSY");
        content.UnavailableStatus = T("WS_UNAVAILABLE");
        return content;
    }
};

// Walks one handler and one content through the workshop's states. The four count lines belong to
// the idle state alone and appear even for a count of 0; every other state replaces them with a
// single status line.
TEST_F(WorkshopTooltipTest, AnIdleWorkshopListsItsCountsAndAnyOtherStateOneColouredStatus) {
    auto handler = Handler();
    auto content = Content();
    handler.HandleContent(content);
    EXPECT_EQ(label.Text, "Workbench\n"
                          "Craftable: <color=green>1</color=green>\n"
                          "Recyclable: <color=green>2</color=green>\n"
                          "Upgradeable: <color=green>2</color=green>\n"
                          "Repairable: <color=green>0</color=green>\n");
    auto& runtime = Workshop().RuntimeData();
    runtime.IsOngoing = true;
    handler.HandleContent(content);
    EXPECT_EQ(label.Text, "Workbench\nStatus: <color=yellow>Working</color=yellow>");
    // Must be cleared first, or the test would not show that unavailability alone is enough for
    // the status.
    runtime.IsOngoing = false;
    Workshop().SetIsAvailable(false);
    content.AdditionalTooltipContent = TermLine();
    handler.HandleContent(content);
    EXPECT_EQ(label.Text,
              "Workbench\nStatus: <color=yellow>Unavailable</color=yellow>\nStores the crew's food");
    // The workshop is still unavailable here, so the result also shows that damage takes
    // precedence over it.
    runtime.IsRepaired = false;
    // Level 3 would need a third name and the list has two. Handler and content are reused on
    // purpose: the name "Workbench" is carried over from the calls before.
    Workshop().SetSystemLevel(3);
    handler.HandleContent(content);
    EXPECT_EQ(label.Text, "Workbench\nStatus: <color=red>Damaged</color=red>\nStores the crew's food")
        << "a level beyond the name list keeps the previous name";
}

TEST_F(WorkshopTooltipTest, CountsFollowOwnershipAmountsLevelsAndTheExpeditionBay) {
    // One const handler is enough: CountFor works from the current data at each call, so the
    // changes below show at once.
    const auto handler = Handler();
    auto& tea = Get<ConsumableRemedium>("i_tea");
    // The saw is already owned, the laser is locked at level 1 and tea stands at 3 of 3, which
    // leaves the lamp; its price of gas 1 is just covered by the store.
    EXPECT_EQ(handler.CountFor(EPlannedCraftingAction::CRAFT), 1)
        << "the lamp; tea at its maximum is not craftable";
    tea.RuntimeData().SetAmount(2);
    EXPECT_EQ(handler.CountFor(EPlannedCraftingAction::CRAFT), 2) << "tea at maximum - 1 is";
    Workshop().SetSystemLevel(2);
    EXPECT_EQ(handler.CountFor(EPlannedCraftingAction::CRAFT), 3) << "the laser needs level 2";
    Get<PlayerResources>("store").ResetData();
    auto& saw = Get<Item>("i_saw");
    saw.RuntimeData().SetIsDamaged(true);
    ASSERT_TRUE(saw.IsDamaged());
    EXPECT_EQ(handler.CountFor(EPlannedCraftingAction::REPAIR), 1);
    // The saw has to be whole again, since the next count expects it among the upgradable entries.
    saw.RuntimeData().SetIsDamaged(false);
    EXPECT_EQ(handler.CountFor(EPlannedCraftingAction::UPGRADE), 2) << "the saw and the scanner";
    // A planned expedition takes the scanner out of the count, which drops from 2 to 1.
    Get<ExpeditionData>("sys_bay").RuntimeData().IsPlanned = true;
    EXPECT_EQ(handler.CountFor(EPlannedCraftingAction::UPGRADE), 1)
        << "the saw only: the scanner waits for the bay, the suit and the bay need a planet";
    // NONE has no count, and asking for it throws instead of giving 0. The cast marks the result
    // as deliberately unused.
    EXPECT_THROW((void)handler.CountFor(EPlannedCraftingAction::NONE), std::out_of_range);
}

// The expedition bay

struct BayCase {
    const char* name;
    // Changes one aspect of a bay that is otherwise ready to send an expedition. It gets the
    // runtime data, the crew and the bay itself, because the obstacles lie in all three.
    std::function<void(ExpeditionRuntimeData&, CharacterList&, ShipSystem&)> change;
    // The text expected right after the name "Bay", including its leading line break; empty when
    // nothing stands in the way.
    const char* status;
};

class BayTooltipTest : public TooltipContentTest, public ::testing::WithParamInterface<BayCase> {};

// A repaired, available bay at level 1 over a planet with two live members can send an expedition.
TEST_P(BayTooltipTest, TheBayShowsWhyNoExpeditionCanLeave) {
    auto& bay = Get<ExpeditionData>("sys_bay");
    // The reset goes first so that the availability and the planet set next are kept, and the
    // case's change goes last so that nothing overwrites it.
    bay.ResetData();
    bay.SetIsAvailable(true);
    bay.RuntimeData().CurrentPlanetDeck = &Get<PlanetDeck>("planet_a");
    GetParam().change(bay.RuntimeData(), Crew(), bay);
    // Without a status label of its own and with the suit switched off, the handler appends the
    // status to the main label.
    ExpeditionTooltipContentHandler handler(panel, {&label, {}, false, &Crew()});
    ExpeditionTooltipContent content;
    content.Expedition = &bay;
    content.ExpeditionNamesWithLevel = {T("BAY_L1"), T("BAY_L2")};
    content.StatusName = T("BAY_STATUS");
    content.UnavailableStatus = T("WS_UNAVAILABLE");
    content.DamagedStatus = T("WS_DAMAGED");
    content.BusyStatus = T("WS_BUSY");
    handler.HandleContent(content);
    EXPECT_EQ(label.Text, std::string("Bay") + GetParam().status);
}

using Runtime = ExpeditionRuntimeData;
// No planet, one member and no member all read "Unavailable", so an expedition takes a planet and
// at least two live members. Switching the bay's availability off gives the busy text instead,
// unlike the workshop, where the same call reads "Unavailable".
INSTANTIATE_TEST_SUITE_P(
    Bay, BayTooltipTest,
    ::testing::Values(
        BayCase{"Ready", [](Runtime&, CharacterList&, ShipSystem&) {}, ""},
        BayCase{"Damaged", [](Runtime& bay, CharacterList&, ShipSystem&) { bay.IsRepaired = false; },
                "\nBay: <color=red>Damaged</color=red>"},
        BayCase{"NoPlanet",
                [](Runtime& bay, CharacterList&, ShipSystem&) { bay.CurrentPlanetDeck = nullptr; },
                "\nBay: <color=yellow>Unavailable</color=yellow>"},
        BayCase{"OneLiveMember",
                [](Runtime&, CharacterList& crew, ShipSystem&) {
                    crew.RemoveCharFromList(crew.CharactersInGame()[1]);
                },
                "\nBay: <color=yellow>Unavailable</color=yellow>"},
        BayCase{"NoLiveMember",
                [](Runtime&, CharacterList& crew, ShipSystem&) {
                    // Ben is removed before Ann so that the indices hold: once the member at 0 is
                    // gone, nothing is left at index 1.
                    crew.RemoveCharFromList(crew.CharactersInGame()[1]);
                    crew.RemoveCharFromList(crew.CharactersInGame()[0]);
                },
                "\nBay: <color=yellow>Unavailable</color=yellow>"},
        BayCase{"Ongoing", [](Runtime& bay, CharacterList&, ShipSystem&) { bay.IsOngoing = true; },
                "\nBay: <color=yellow>Working</color=yellow>"},
        BayCase{"Inactive", [](Runtime&, CharacterList&, ShipSystem& bay) { bay.SetIsAvailable(false); },
                "\nBay: <color=yellow>Working</color=yellow>"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TooltipContentTest, WithTheSuitTheBaysStatusMovesToItsOwnLabel) {
    auto& bay = Get<ExpeditionData>("sys_bay");
    // No planet is set after this reset, and that alone produces the status below.
    bay.ResetData();
    Get<SuitData>("sys_suit").ResetData();
    auto& status = panel.AddChild<platform::Label>("Status", platform::Rect{0, 0, 400, 40});
    // The second label and the true flag turn on the layout with the suit: the main label gets the
    // bay's name, the additional text and the suit's name, while the status goes to the other
    // label with a line break on both sides.
    ExpeditionTooltipContentHandler handler(panel, {&label, &status, true, &Crew()});
    ExpeditionTooltipContent content;
    content.Expedition = &bay;
    content.ExpeditionNamesWithLevel = {T("BAY_L1"), T("BAY_L2")};
    content.Suit = &Get<SuitData>("sys_suit");
    content.SuitLevelName = {T("SUIT_L1"), T("SUIT_L2")};
    content.StatusName = T("BAY_STATUS");
    content.UnavailableStatus = T("WS_UNAVAILABLE");
    content.AdditionalTooltipContent = TermLine();
    handler.HandleContent(content);
    EXPECT_EQ(label.Text, "Bay\nStores the crew's food\nPatched suit\n");
    EXPECT_TRUE(status.Visible);
    EXPECT_EQ(status.Text, "\nBay: <color=yellow>Unavailable</color=yellow>\n") << "no planet";
}

// The slot's additional content is both written and read: the handler first stores the chosen
// item's description term in it, or clears it when there is no item, and then shows it below the
// name.
TEST_F(TooltipContentTest, AnEquipmentSlotWritesItsItemsDescriptionIntoTheSharedTerm) {
    ExpeditionPlanner planner({&Get<ExpeditionData>("sys_bay"),
                               &Workshop(),
                               &Get<SuitData>("sys_suit"),
                               &Crew(),
                               &Get<ItemList>("items"),
                               {1}});
    // Declared before the handler, which is given its address, so it is destroyed after it.
    platform::Widget confirm{"Confirm", {0, 0, 10, 10}};
    ExpeditionUITooltipContentHandler handler(panel, &label, &confirm, nullptr);
    auto& shared = Get<TooltipTerm>("term_set");
    ExpeditionItemUITooltipContent slot;
    slot.Planner = &planner;
    slot.Items = &Get<ItemList>("items");
    slot.NoItemName = T("NO_ITEM");
    slot.AdditionalTooltipContent = &shared;
    handler.HandleContent(slot);
    EXPECT_EQ(label.Text, "Nothing chosen\n");
    // Without the clearing, an empty slot would go on showing the description of whatever was in
    // the term before.
    EXPECT_TRUE(shared.Term().Term.empty()) << "the shared term is cleared";
    planner.SetNextItem(0);
    handler.HandleContent(slot);
    EXPECT_EQ(label.Text, "Saw\nCuts through wreckage");
    EXPECT_EQ(shared.Term().Term, "SAW_TRIP");

    // The same handler accepts a second content type; here the text depends on the planner's page
    // and on the confirm button, not on an item.
    ExpeditionButtonUITooltipContent button;
    button.Planner = &planner;
    button.ActiveConfirmButtonTerm = T("EXP_GO");
    button.SendExpeditionConfirmButtonTerm = T("EXP_SEND");
    handler.HandleContent(button);
    EXPECT_EQ(label.Text, "Next page\n") << "no page yet, the button active";
    confirm.Interactable = false;
    handler.HandleContent(button);
    // Neither of the two terms applies to a button that cannot be pressed, so only the line break
    // is left.
    EXPECT_EQ(label.Text, "\n");
}

// A workshop entry's operation

class OperationTooltipTest : public TooltipContentTest {
protected:
    // Two slots are made although the saw's upgrade costs a single resource, so a test can see the
    // unused one being hidden. One image fills the first two fields of a slot, and its child label
    // takes the amount. The panel owns the widgets; the slots only point at them.
    OperationTooltipTest() {
        for (int i = 0; i < 2; ++i) {
            auto& slot =
                panel.AddChild<platform::Image>("Slot" + std::to_string(i), platform::Rect{0, 0, 40, 40});
            slots.push_back(
                {&slot, &slot, &slot.AddChild<platform::Label>("Text", platform::Rect{0, 0, 40, 40})});
        }
    }
    CraftingItemUITooltipContentHandler Handler() {
        CraftingItemUITooltipSettings settings;
        settings.ItemNameField = &label;
        // Copies the slot records, not the widgets, so SlotText and SlotShown look at the same
        // images and labels the handler writes to.
        settings.Resources = slots;
        settings.Lengths = &Get<LengthsRanges>("lengths");
        settings.TimeHolder = &panel;
        settings.TimeIconTemplate = {0, 100, 20, 20};
        settings.Store = &Get<PlayerResources>("store");
        settings.Workshop = &Workshop();
        return {panel, std::move(settings)};
    }
    std::string SlotText(size_t i) const { return slots[i]._text->Text; }
    bool SlotShown(size_t i) const { return slots[i]._slotTransform->Visible; }
    // Counts visible icons only, because the length of the handler's icon list alone does not tell
    // what is on screen.
    int IconsShown(const CraftingItemUITooltipContentHandler& handler) const {
        return static_cast<int>(std::count_if(handler.TimeIcons().begin(), handler.TimeIcons().end(),
                                              [](const auto& icon) { return icon->Visible; }));
    }

    std::vector<CraftingSummaryController::SummarySlotController> slots;
};

TEST_F(OperationTooltipTest, ShowsTheNameTheDurationIconsAndEachResourceAgainstTheStore) {
    auto handler = Handler();
    CraftingItemUITooltipContent content;
    content.Item = &Get<IItem>("i_saw");
    content.SetCraftingAction(EPlannedCraftingAction::UPGRADE);
    handler.HandleContent(content);
    EXPECT_EQ(label.Text, "Saw ");
    // The first number is capped at the cost: the store holds 6 ore, yet a cost of 2 reads 2/2 and
    // not 6/2. Green marks a cost that is covered.
    EXPECT_EQ(SlotText(0), "<color=green>2/2</color=green>");
    EXPECT_FALSE(SlotShown(1)) << "the cost has one resource";
    EXPECT_EQ(IconsShown(handler), 1);

    Get<Item>("i_saw").RuntimeData().SetIsDamaged(true);
    content.SetCraftingAction(EPlannedCraftingAction::REPAIR);
    handler.HandleContent(content);
    EXPECT_EQ(SlotText(0), "<color=green>1/1</color=green>");

    content.SetCraftingAction(EPlannedCraftingAction::RECYCLE);
    handler.HandleContent(content);
    // Recycling gives instead of takes, so the slot shows a plain gain, with no comparison against
    // the store and no colour.
    EXPECT_EQ(SlotText(0), "+1");

    content.SetCraftingAction(EPlannedCraftingAction::NONE);
    EXPECT_THROW(handler.HandleContent(content), std::out_of_range);

    // A content of the wrong type is reported in the log with the panel's name, not thrown, unlike
    // the NONE action before it. The handler still works after that exception.
    TextTooltipContent other;
    handler.HandleContent(other);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "is not a CraftingItemUITooltipContent in Panel"));
}

// Items

TEST_F(TooltipContentTest, AnItemTooltipNamesItsLevelAndKeepsThePreviousNameBeyondTheList) {
    ItemTooltipContentHandler handler(panel, &label);
    ItemTooltipContent saw;
    saw.Item = &Get<IItem>("i_saw");
    saw.ItemNamesWithLevel = {T("SAW_L1"), T("SAW_L2")};
    saw.DamagedItemName = T("DAMAGED");
    saw.AdditionalTooltipContent = TermLine();
    Get<Item>("i_saw").RuntimeData().SetIsDamaged(true);
    handler.HandleContent(saw);
    EXPECT_EQ(label.Text, "Hand saw  <color=red>(damaged)</color=red>\nStores the crew's food");

    ItemTooltipContent tea;
    tea.Item = &Get<IItem>("i_tea");
    tea.ItemNamesWithLevel = {T("TEA_L1")};
    // The amount is the only argument given to the name's format, which shows it with its fraction
    // as "2.5 cups".
    Get<ConsumableRemedium>("i_tea").RuntimeData().SetAmount(2.5f);
    handler.HandleContent(tea);
    EXPECT_EQ(label.Text, "Tea (2.5 cups) \n");

    // Level 2 would need a second name and the list has one, so the name from the previous call
    // stays.
    Get<IItem>("i_tea").BaseRuntimeData().SetLevel(2);
    handler.HandleContent(tea);
    EXPECT_EQ(label.Text, "Tea (2.5 cups) \n") << "level 2 is beyond the list";

    // Given twice because tea is now at level 2 and reads the second entry. The term asks for {1}
    // while only the amount, argument 0, is supplied, so it is shown unfilled.
    tea.ItemNamesWithLevel = {T("TEA_BAD"), T("TEA_BAD")};
    handler.HandleContent(tea);
    EXPECT_EQ(label.Text, "Tea {1} \n");
    // The log has not been cleared since the test began, so exactly one error also means that the
    // earlier calls logged none.
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "TEA_BAD"));
}

// The event computer and the end of the day

TEST_F(TooltipContentTest, TheEventComputerAsksForTheJournalFirstThenForTheDecision) {
    // Three states are visited in turn, and each changes only what the next text needs. The
    // journal is checked ahead of the decision on day 1, but not in the day 2 state at the end.
    auto& data = Get<SurvivalData>("survival");
    EventTooltipContentHandler handler(panel, &label);
    EventTooltipContent content;
    content.Data = &data;
    content.EventName = T("EV_NAME");
    content.StatusName = T("EV_STATUS");
    content.DecisionMade = T("EV_MADE");
    content.DecisionAwaits = T("EV_AWAITS");
    content.OpenStarlog = T("EV_STARLOG");
    content.AdditionalTooltipTerm = TermLine();
    data.CurrentDay = 1;
    // The decision is already made, and still the text asks for the journal: on day 1 an unopened
    // journal outranks it.
    data.DailyEventResolved = true;
    handler.HandleContent(content);
    EXPECT_EQ(label.Text,
              "Event computer\nDecision: <color=red>open the journal</color=red>\nStores the crew's food");
    data.SetStarlogOpened(true);
    handler.HandleContent(content);
    EXPECT_EQ(label.Text,
              "Event computer\nDecision: <color=green>made</color=green>\nStores the crew's food");
    data.DailyEventResolved = false;
    data.CurrentDay = 2;
    // The journal is closed again, yet on day 2 the open decision is what gets reported.
    data.SetStarlogOpened(false);
    handler.HandleContent(content);
    EXPECT_EQ(label.Text, "Event computer\nDecision: <color=red>awaits</color=red>\nStores the crew's food");
}

TEST_F(TooltipContentTest, TheEndOfDayPropTakesItsCustomNameWhenTheVariableHoldsOne) {
    auto& data = Get<SurvivalData>("survival");
    // The constructor has reset this variable, so the first call falls back to the regular name
    // although the variable is attached to the content.
    auto& custom = Get<GlobalStringVariable>("v_end_day_name");
    EndDayTooltipContentHandler handler(panel, &label);
    EndDayTooltipContent content;
    content.Data = &data;
    content.EndDayName = T("ED_NAME");
    content.StatusName = T("EV_STATUS");
    content.StatusReady = T("ED_READY");
    content.StatusNotReady = T("ED_NOT_READY");
    content.CustomEndDayTooltipTerm = &custom;
    data.DailyEventResolved = false;
    handler.HandleContent(content);
    EXPECT_EQ(label.Text, "End the day\nDecision: <color=red>not yet</color=red>\n");
    // The variable holds a term key, which is looked up like any other term; the key itself never
    // appears in the label.
    custom.Value = "ED_CUSTOM";
    data.DailyEventResolved = true;
    handler.HandleContent(content);
    EXPECT_EQ(label.Text, "Sleep now\nDecision: <color=green>ready</color=green>\n");
}

// Scene visuals

TEST_F(TooltipContentTest, AVisualsTermReadsItsStringVariablesByIndexAndNoneBeyondTheList) {
    auto& term = Get<TooltipTerm>("term_set");
    // Changes the asset's own term, which the content below then reads through its pointer.
    term.SetTerm(T("VIS_AT"));
    VisualsTooltipContentHandler handler(panel, &label);
    VisualsTooltipContent content;
    content.TooltipTerm = &term;
    // One entry with only its third pointer set, the localized string. It answers index 0, while
    // index 1 lies beyond the list and its placeholder stays in the text.
    content.AdditionalVariables = {{nullptr, nullptr, &Get<GlobalLocalizedStringVariable>("v_place")}};
    handler.HandleContent(content);
    EXPECT_EQ(label.Text, "Seen at the dock and {[TTSTRVAR_1]}") << "TTSTRVAR_1 with one variable is none";
    // Index 1 now exists but all its pointers are null. Unlike an index beyond the list, that is
    // reported as an error.
    content.AdditionalVariables.push_back({});
    handler.HandleContent(content);
    EXPECT_TRUE(
        log.Contains(LogLevel::Error, "Tooltip need localized string parameter at index 1 but this is null"));
}

// Choice cards

class ChoiceCardTooltipTest : public TooltipContentTest {
protected:
    // Sets every text the cards can use. The negative colour marks a cost that is not covered as
    // well as a status that keeps a member off the card.
    EventUITooltipContentHandler Handler() {
        EventUITooltipSettings settings;
        settings.Text = &label;
        settings.YesDecisionName = T("CARD_YES");
        settings.NoDecisionName = T("CARD_NO");
        settings.NoChoiceName = T("CARD_NONE");
        settings.CrewAttributeTerm = T("CARD_CREW");
        settings.CaptainAttributeTerm = T("CARD_CAPTAIN");
        settings.NegativeColor = T("COLOR_BAD");
        settings.ConfirmButton = &confirm;
        settings.Crew = &Crew();
        settings.Resources = &Get<PlayerResources>("store");
        return {panel, std::move(settings)};
    }
    // Builds a new handler for each card, so nothing carries over from one check to the next
    // except the label, which is overwritten.
    std::string Shown(ChoiceCardController& card) {
        auto handler = Handler();
        EventCardsUITooltipContent content;
        content.Choice = &card;
        handler.HandleContent(content);
        return label.Text;
    }

    // Belongs to the fixture and not to Handler(), because the handler keeps being used after
    // Handler() has returned and a test toggles the button in between.
    platform::Widget confirm{"Confirm", {0, 0, 10, 10}};
};

// SetCurrentChoiceType is overloaded by kind of card: a plain decision, an attribute with its
// character, a resource with its amount, or a whole crew member. One card is switched between
// them, so each call also has to replace what the previous one set.
TEST_F(ChoiceCardTooltipTest, EachCardKindNamesItsDecision) {
    const auto& wit = Get<CharacterAttribute>("attr_wit");
    ChoiceCardController card(0, nullptr, &Get<PlayerResources>("store"));
    card.SetCurrentChoiceType(EPlayerChoice::YES);
    EXPECT_EQ(Shown(card), "Yes\n");
    // The captain gets a wording of her own, and the word in brackets grades the value: Ann's 0.9
    // is "brilliant", Ben's 0.5 "sharp".
    card.SetCurrentChoiceType(wit, &Ann());
    EXPECT_EQ(Shown(card), "Captain Wit (brilliant)\n");
    card.SetCurrentChoiceType(wit, &Ben());
    EXPECT_EQ(Shown(card), "Wit (sharp)\n");
    card.SetCurrentChoiceType(GameResource(&Get<Resource>("r_ore"), 4), true);
    EXPECT_EQ(Shown(card), "Ore: <color=green>4/4</color>\n");
    // The store holds 6 ore: a cost of 4 is covered and reads 4/4, capped at the cost, while a
    // cost of 9 reads 6/9 in red.
    card.SetCurrentChoiceType(GameResource(&Get<Resource>("r_ore"), 9), true);
    EXPECT_EQ(Shown(card), "Ore: <color=red>6/9</color>\n");
    // With the flag off only the name is shown, even though the store's single gas falls short of
    // 9.
    card.SetCurrentChoiceType(GameResource(&Get<Resource>("r_gas"), 9), false);
    EXPECT_EQ(Shown(card), "Gas\n");
    card.SetCurrentChoiceType(Ben());
    EXPECT_EQ(Shown(card), "<b>Ben Bell</b>\n\nWit: sharp\n");
    // Being away replaces the rest of the card: both the hunger and the wit line disappear.
    Give(Ben(), {"st_hungry", "st_away"});
    card.SetCurrentChoiceType(Ben());
    EXPECT_EQ(Shown(card), "<b>Ben Bell</b>\n\n<color=red>Away</color>\n\n");
}

// The additional text follows in both states; only the first line depends on the button.
TEST_F(ChoiceCardTooltipTest, TheConfirmButtonExplainsItselfByWhetherItCanBePressed) {
    auto handler = Handler();
    EventButtonUITooltipContent content;
    content.EventActiveButtonTerm = T("BTN_ON");
    content.EventInactiveButtonTerm = T("BTN_OFF");
    content.AdditionalTooltipContent = TermLine();
    confirm.Interactable = false;
    handler.HandleContent(content);
    EXPECT_EQ(label.Text, "Pick a card first\nStores the crew's food");
    confirm.Interactable = true;
    handler.HandleContent(content);
    EXPECT_EQ(label.Text, "Confirm the choice\nStores the crew's food");
}

// Before a character is known the parameter falls back to the second option, "He". Once the card
// holds Ann, it follows her.
TEST_F(ChoiceCardTooltipTest, TheSexParameterFollowsTheCardsCharacterAndDefaultsToTheSecondOption) {
    auto& l10n = platform::Localization::Instance();
    auto handler = Handler();
    ChoiceCardController card(0);
    card.SetCurrentChoiceType(EPlayerChoice::NO_CHOICE);
    EventCardsUITooltipContent content;
    content.Choice = &card;
    handler.HandleContent(content);
    EXPECT_EQ(label.Text, "Carry on\n");
    EXPECT_EQ(l10n.GetTranslation("SEX_LINE"), "He waits") << "no character yet";
    card.SetCurrentChoiceType(Ann());
    handler.HandleContent(content);
    EXPECT_EQ(l10n.GetTranslation("SEX_LINE"), "She waits");
    // Hiding the panel does not end this handler's answers. The crew handler differs: after its
    // Hide the placeholder is left unresolved.
    handler.Hide();
    EXPECT_EQ(l10n.GetTranslation("SEX_LINE"), "She waits") << "a source until the event window hides";
}

// The workshop window

TEST_F(TooltipContentTest, TheWorkshopsConfirmButtonIsActiveBusyOrInactive) {
    platform::Widget confirm{"Confirm", {0, 0, 10, 10}};
    platform::Widget reactivate{"Reactivate", {0, 0, 10, 10}};
    CraftingUITooltipContentHandler handler(panel, &label, &confirm, &reactivate);
    CraftingButtonUITooltipContent button;
    button.Crafting = &Workshop();
    button.CraftingActiveButtonTerm = T("BTN_ON");
    button.CraftingInactiveButtonTerm = T("BTN_OFF");
    button.CraftingBusyButtonTerm = T("WS_BUSY");
    handler.HandleContent(button);
    EXPECT_EQ(label.Text, "Confirm the choice\n");
    confirm.Interactable = false;
    handler.HandleContent(button);
    EXPECT_EQ(label.Text, "Pick a card first\n");
    // The confirm button is still off here, so the result shows that a running job outranks the
    // inactive text.
    Workshop().RuntimeData().IsOngoing = true;
    handler.HandleContent(button);
    EXPECT_EQ(label.Text, "Working\n");

    UIButtonTooltipContent toggle;
    toggle.ActiveButtonTerm = T("WS_CRAFT");
    toggle.InactiveButtonTerm = T("WS_DAMAGED");
    toggle.AdditionalTooltipContent = TermLine();
    // Only this widget matters for the toggle's content. The workshop is still busy at this point,
    // and that does not show in the text either.
    reactivate.Interactable = false;
    handler.HandleContent(toggle);
    EXPECT_EQ(label.Text, "Damaged\nStores the crew's food") << "the toggle, not the confirm button, decides";

    // Plain text goes through the same handler and depends on neither button.
    TextTooltipContent text;
    text.SetTextTerm(T("TEXT_JOURNAL"));
    handler.HandleContent(text);
    EXPECT_EQ(label.Text, "The journal\n");
}

// Menus

TEST_F(TooltipContentTest, AnAchievementExplainsItselfAndShowsItsIconOnlyOnceAchieved) {
    auto& achievement = Get<Achievement>("ach_first");
    auto& icon = panel.AddChild<platform::Image>("Icon", platform::Rect{0, 0, 40, 40});
    AchievementTooltipContent content;
    content.TheAchievement = &achievement;
    content.Icon = &icon;
    // Called while the achievement is still open: the icon has to be hidden and the content
    // invalid, so no tooltip explains an achievement ahead of time.
    content.ShowIcon();
    EXPECT_FALSE(content.IsValid());
    EXPECT_FALSE(icon.Visible);
    achievement.SetAsAchieved();
    // Called again after the change, since the icon is updated by this call and the checks below
    // expect it to be visible.
    content.ShowIcon();
    EXPECT_TRUE(content.IsValid());
    EXPECT_TRUE(icon.Visible);
    AchievementTooltipContentHandler handler(panel, &label);
    handler.HandleContent(content);
    EXPECT_EQ(label.Text, "<color=#FFFF00>First night</color>\nSurvive a night aboard");
}

} // namespace
} // namespace quelvar
