/*
 * Checks how switching planet decks sets the current planet, the active decks and the planet named
 * in texts. The first planet switched on holds the current place until it is switched off; a
 * second one still joins the active decks but brings a warning. The text tests compare
 * translations before and after a switch, a load or a new game, since the localization instance is
 * shared by the whole process.
 */
#include "survival/decks/DeckFixture.h"

using namespace quelvar;
using namespace quelvar::testing;
using platform::Localization;
using platform::LogLevel;

namespace {

class PlanetDeckTest : public DeckTest {
protected:
    PlanetDeck& Red() const { return Get<PlanetDeck>("planet_red"); }
    PlanetDeck& Ice() const { return Get<PlanetDeck>("planet_ice"); }
};

TEST_F(PlanetDeckTest, TheFirstPlanetSwitchedOnBecomesTheCurrentOne) {
    Red().SetActive(true);
    Ice().SetActive(true);

    EXPECT_EQ(currentPlanet, &Red());
    EXPECT_TRUE(
        log.Contains(LogLevel::Warning, "We're already on the planet. We can't land on another one."));
    // The refusal concerns the current planet alone: the second deck is active like any other, in
    // the order of switching.
    EXPECT_EQ(ActiveDecks().ActiveDecks(), (std::vector<Deck*>{&Red(), &Ice()}));
}

TEST_F(PlanetDeckTest, LeavingAnotherPlanetWarnsAndStillRemovesItsDeck) {
    Red().SetActive(true);
    Ice().SetActive(true);
    Ice().SetActive(false);

    // Ice was not the current planet, so switching it off must not clear the place Red holds.
    EXPECT_EQ(currentPlanet, &Red());
    EXPECT_TRUE(log.Contains(LogLevel::Warning,
                             "We're trying to remove other planet deck than the planet we're on "
                             "right now. This is not expected behaviour and should be debugged."));
    EXPECT_EQ(ActiveDecks().ActiveDecks(), std::vector<Deck*>{&Red()});

    Red().SetActive(false);
    EXPECT_EQ(currentPlanet, nullptr);
    EXPECT_TRUE(ActiveDecks().ActiveDecks().empty());
}

TEST_F(PlanetDeckTest, NamesThePlanetInTextsWhileItIsOn) {
    const auto landed = [] { return Localization::Instance().GetTranslation("LANDED"); };
    // The text without a planet is read as a baseline, so the last check holds whatever that text
    // looks like.
    const auto before = landed();
    Red().SetActive(true);
    EXPECT_EQ(landed(), "Landed on Red Planet");
    // The deck supplies the planet's name for its own parameter and answers nothing for another
    // name, leaving that to other sources.
    EXPECT_EQ(Red().GetParameterValue("CHARACTER_NAME"), std::nullopt);
    Red().SetActive(false);
    EXPECT_EQ(landed(), before);
}

class PlanetDeckSaveTest : public PlanetDeckTest {
protected:
    static std::optional<std::string> Landed() { return Localization::Instance().GetTranslation("LANDED"); }
};

TEST_F(PlanetDeckSaveTest, ALoadedRunOnAPlanetNamesIt) {
    // SetActive is not called here: the name has to come from the loaded state. Ice is saved as on
    // (1) and Red as off (2), so Ice is the one named.
    Save().SetLoadedData(
        R"({planet_ice:{"CurrentState":1},planet_red:{"CurrentState":2},SAVE_VERSION:{"Version":4}})");
    ASSERT_TRUE(Save().SendData());
    Save().FinishLoad();
    EXPECT_EQ(Landed(), "Landed on Ice Moon");
}

TEST_F(PlanetDeckSaveTest, ANewGameLeavesNoOldPlanetNamed) {
    const auto unnamed = Landed();
    Ice().SetActive(true);
    Save().ResetGame();
    EXPECT_EQ(Landed(), unnamed);
    // Red is switched on after the reset to show that it takes over the name; a leftover of Ice
    // would show in this check or the one before.
    Red().SetActive(true);
    EXPECT_EQ(Landed(), "Landed on Red Planet");
}

} // namespace
