/*
 * Tests a need's value and its band, the discrete state from MIN to MAX that follows the value.
 * Records are read from JSON and refuse ordinary writes, so a test first takes a mutable copy and
 * then writes to it. The next band depends on the current one as well as on the number written,
 * which the two case tables cover with default and with distinct thresholds. The remaining tests
 * cover locked end bands, immutability and the rule for keeping an earlier status, and the last
 * one does the same for attribute values.
 */
#include "survival/crew/CharacterNeedParameters.h"
#include "survival/crew/AccessViolationException.h"
#include "survival/crew/CharacterAttributeValue.h"

#include "platform/assets/ContentReport.h"
#include "platform/assets/JsonAssetReader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace quelvar;
using Band = CharacterNeedParameters::ECharacterNeedStatus;

namespace {

// An authored record read from JSON; its need and status references stay unbound.
CharacterNeedParameters Authored(const std::string& fields) {
    const auto record = nlohmann::ordered_json::parse(fields);
    platform::ContentReport report;
    platform::JsonAssetReader reader(record, "need.json", "need", report);
    CharacterNeedParameters need;
    need.Load(reader);
    return need;
}

// One write: the band before it, the number written, and the band and value expected after it.
// Stored differs from Written where the value is clamped or snapped to an end, as when 1.7 becomes
// 1 or 0.9999995 becomes 1.
struct BandCase {
    Band From;
    float Written;
    Band Expected;
    float Stored;
};

// Default thresholds: LOW in at 0.25, out at 0.5; HIGH in at 0.75, out at 0.5;
// MAX is exactly 1 and left at 0.75; MIN is exactly 0 and left at 0.25.
const std::vector<BandCase> BAND_CASES = {
    {Band::NORMAL, 0.25f, Band::LOW, 0.25f},
    {Band::NORMAL, 0.2500001f, Band::NORMAL, 0.2500001f},
    {Band::NORMAL, 0.75f, Band::HIGH, 0.75f},
    {Band::NORMAL, 0.9999995f, Band::MAX, 1.0f},
    {Band::NORMAL, 0.0000001f, Band::LOW, 0.0000001f},
    {Band::NORMAL, 0.0f, Band::MIN, 0.0f},
    {Band::LOW, 0.49f, Band::LOW, 0.49f},
    {Band::LOW, 0.5f, Band::NORMAL, 0.5f},
    {Band::LOW, 0.8f, Band::HIGH, 0.8f},
    {Band::LOW, -0.3f, Band::MIN, 0.0f},
    {Band::HIGH, 0.6f, Band::HIGH, 0.6f},
    {Band::HIGH, 0.5f, Band::NORMAL, 0.5f},
    {Band::HIGH, 0.25f, Band::LOW, 0.25f},
    {Band::HIGH, 0.1f, Band::LOW, 0.1f},
    {Band::HIGH, 1.7f, Band::MAX, 1.0f},
    {Band::MAX, 0.8f, Band::MAX, 0.8f},
    {Band::MAX, 0.75f, Band::HIGH, 0.75f},
    {Band::MAX, 0.3f, Band::NORMAL, 0.3f},
    {Band::MAX, 0.2f, Band::LOW, 0.2f},
    {Band::MIN, 0.2f, Band::MIN, 0.2f},
    {Band::MIN, 0.25f, Band::LOW, 0.25f},
    {Band::MIN, 0.6f, Band::NORMAL, 0.6f},
    {Band::MIN, 0.9f, Band::HIGH, 0.9f},
};

// Six distinct thresholds, none at its default, so that each rule shows which
// one it reads: low 0.2, high 0.8, riseToLow 0.3, riseToNormal 0.55,
// fallToNormal 0.45, fallToHigh 0.7. Each pair sits on both sides of one.
constexpr const char* SIX_THRESHOLDS =
    R"({"_lowValueThreshold": 0.2, "_highValueThreshold": 0.8, "_riseToLowValueThreshold": 0.3,)"
    R"( "_riseToNormalValueThreshold": 0.55, "_fallToNormalValueThreshold": 0.45,)"
    R"( "_fallToHighValueThreshold": 0.7})";
// From MIN, 0.54 has reached 0.3 but not 0.55, so it gives LOW. From HIGH, 0.21 is below 0.45 but
// still above 0.2, so it gives NORMAL. From MAX, 0.46 is under 0.7 but above 0.45, so it gives
// HIGH. Values that reach a threshold exactly count as having crossed it.
const std::vector<BandCase> SIX_THRESHOLD_CASES = {
    {Band::NORMAL, 0.2f, Band::LOW, 0.2f},      {Band::NORMAL, 0.21f, Band::NORMAL, 0.21f},
    {Band::NORMAL, 0.79f, Band::NORMAL, 0.79f}, {Band::NORMAL, 0.8f, Band::HIGH, 0.8f},
    {Band::MIN, 0.29f, Band::MIN, 0.29f},       {Band::MIN, 0.3f, Band::LOW, 0.3f},
    {Band::MIN, 0.54f, Band::LOW, 0.54f},       {Band::MIN, 0.55f, Band::NORMAL, 0.55f},
    {Band::LOW, 0.54f, Band::LOW, 0.54f},       {Band::LOW, 0.55f, Band::NORMAL, 0.55f},
    {Band::HIGH, 0.46f, Band::HIGH, 0.46f},     {Band::HIGH, 0.45f, Band::NORMAL, 0.45f},
    {Band::HIGH, 0.21f, Band::NORMAL, 0.21f},   {Band::HIGH, 0.2f, Band::LOW, 0.2f},
    {Band::MAX, 0.71f, Band::MAX, 0.71f},       {Band::MAX, 0.7f, Band::HIGH, 0.7f},
    {Band::MAX, 0.46f, Band::HIGH, 0.46f},      {Band::MAX, 0.45f, Band::NORMAL, 0.45f},
};

TEST(CharacterNeedParameters, ValueWritesMoveTheBandWithHysteresis) {
    struct Table {
        const char* Record;
        const std::vector<BandCase>& Cases;
    };
    // The empty record leaves the thresholds at their defaults, which is what the first table
    // assumes.
    for (const Table& table : {Table{"{}", BAND_CASES}, Table{SIX_THRESHOLDS, SIX_THRESHOLD_CASES}}) {
        SCOPED_TRACE(table.Record);
        for (const auto& c : table.Cases) {
            // Each case takes its own copy, so no band or value carries over from the case before.
            auto need = Authored(table.Record).GetMutableCopy();
            // Sets the band without touching the value. It must come before SetValue, which starts
            // from this band: writing 0.6 keeps HIGH when coming from HIGH but gives NORMAL when
            // coming from MIN.
            need.SetNeedStatus(c.From);
            need.SetValue(c.Written);
            EXPECT_EQ(need.GetNeedStatus(), c.Expected)
                << "from band " << static_cast<int>(c.From) << " writing " << c.Written;
            EXPECT_FLOAT_EQ(need.Value(), c.Stored) << "writing " << c.Written;
        }
    }
}

TEST(CharacterNeedParameters, IrreversibleEndBandsKeepTheBandButStoreTheValue) {
    auto atMin =
        Authored(R"({"_needStatus": 0, "_value": 0, "_minValueStatusIrreversible": true})").GetMutableCopy();
    // Without the lock, 0.9 would lift the need from MIN to HIGH. With it the band stays, yet the
    // number is stored, so band and value may disagree.
    atMin.SetValue(0.9f);
    EXPECT_EQ(atMin.GetNeedStatus(), Band::MIN);
    EXPECT_FLOAT_EQ(atMin.Value(), 0.9f);

    auto atMax =
        Authored(R"({"_needStatus": 4, "_value": 1, "_maxValueStatusIrreversible": true})").GetMutableCopy();
    // The same at the other end: 0.1 would otherwise drop the need from MAX to LOW.
    atMax.SetValue(0.1f);
    EXPECT_EQ(atMax.GetNeedStatus(), Band::MAX);
    EXPECT_FLOAT_EQ(atMax.Value(), 0.1f);

    // Only the band it is in is locked: the same record elsewhere moves freely.
    auto normal = Authored(R"({"_minValueStatusIrreversible": true})").GetMutableCopy();
    normal.SetValue(0.1f);
    EXPECT_EQ(normal.GetNeedStatus(), Band::LOW);
}

TEST(CharacterNeedParameters, AuthoredRecordsRefuseWritesAndTheirCopiesTakeThem) {
    auto authored = Authored(R"({"_needStatus": 1, "_value": 0.2, "_dailyValueChange": -0.1})");
    // Passes only if the write throws the expected exception with the expected text. A write that
    // returns is reported as a failure, and the test goes on to the next one.
    const auto expectRefused = [](auto write) {
        try {
            write();
            ADD_FAILURE() << "the write went through";
        } catch (const AccessViolationException& error) {
            EXPECT_STREQ(error.what(), CharacterNeedParameters::IMMUTABILITY_VIOLATION_ERROR_TEXT);
        }
    };
    expectRefused([&] { authored.SetValue(0.9f); });
    expectRefused([&] { authored.SetLowValueThreshold(0.1f); });
    expectRefused([&] { authored.SetDailyValueChange(0.0f); });
    // Writing null is refused too, even though no status is bound here.
    expectRefused([&] { authored.SetMinValueStatus(nullptr); });
    // The refused writes must also leave nothing behind, so the value and the threshold are still
    // those from before.
    EXPECT_FLOAT_EQ(authored.Value(), 0.2f);
    EXPECT_FLOAT_EQ(authored.LowValueThreshold(), 0.25f);

    // Restoring a saved band and the cached status bypass the test.
    authored.SetNeedStatus(Band::HIGH);
    EXPECT_EQ(authored.GetNeedStatus(), Band::HIGH);

    auto copy = authored.GetMutableCopy();
    // The copy takes the band as it is now, HIGH, not the authored 1. The value of 0.2 does not
    // pull it back to LOW, because copying does not work out the band again.
    EXPECT_EQ(copy.GetNeedStatus(), Band::HIGH);
    EXPECT_FLOAT_EQ(copy.Value(), 0.2f);
    EXPECT_FLOAT_EQ(copy.DailyValueChange(), -0.1f);
    copy.SetValue(0.9f);
    EXPECT_FLOAT_EQ(copy.Value(), 0.9f);
    // Writing to the copy must not reach the record it came from.
    EXPECT_FLOAT_EQ(authored.Value(), 0.2f);
}

TEST(CharacterNeedParameters, StatusRemovalIsHeldBackOnlyWhenEnteringAKeepingEndBand) {
    auto need = Authored(R"({"_keepPrevStatusOnEnterMax": true})").GetMutableCopy();
    need.SetValue(1.0f);
    ASSERT_EQ(need.GetNeedStatus(), Band::MAX);
    // The argument is the band being left. Coming from NORMAL into a keeping MAX, the old status
    // has to stay, but a need that was already in MAX is not entering it, so removal is allowed.
    EXPECT_FALSE(need.AllowStatusRemoval(Band::NORMAL));
    EXPECT_TRUE(need.AllowStatusRemoval(Band::MAX));

    need.SetValue(0.0f);
    ASSERT_EQ(need.GetNeedStatus(), Band::MIN);
    EXPECT_TRUE(need.AllowStatusRemoval(Band::LOW)) << "MIN does not keep here";
    // No statuses were bound to this record, so the lookup gives null and the list is empty.
    EXPECT_EQ(need.GetCurrentCharacterStatusForNeedStatus(), nullptr);
    EXPECT_TRUE(need.GetCharacterNeedStatusesPreventingReturningFromExpedition().empty());
}

TEST(CharacterAttributeValue, AuthoredValuesAreImmutableAndCopiesClampToTheUnitRange) {
    const CharacterAttributeValue authored(nullptr, 0.5f, false);
    auto copy = authored.GetMutableCopy();
    // An ordinary copy stays immutable, unlike one from GetMutableCopy(). The temporary is there
    // because authored is const and cannot be written to directly.
    EXPECT_THROW(CharacterAttributeValue(authored).SetValue(0.7f), AccessViolationException);

    // Values outside 0 to 1 are clamped without an error: 1.4 becomes 1 and -2 becomes 0.
    copy.SetValue(1.4f);
    EXPECT_FLOAT_EQ(copy.Value(), 1.0f);
    copy.SetValue(-2.0f);
    EXPECT_FLOAT_EQ(copy.Value(), 0.0f);
    EXPECT_FLOAT_EQ(authored.Value(), 0.5f);
}

} // namespace
