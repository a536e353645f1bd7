/*
 * Checks how a bundle entry turns its name, variants and relative path into a file name and
 * folder, and how a pack list treats a name it already holds. The folder test changes a
 * process-wide setting and clears it at its end.
 */
#include "core/content/AssetBundleData.h"
#include "core/content/AvailableContentsPacks.h"
#include "platform/errors/EngineException.h"
#include "platform/files/DataFolders.h"
#include "platform/log/Log.h"

#include <gtest/gtest.h>

using namespace quelvar;
using platform::CapturingLogSink;
using platform::LogLevel;

TEST(AssetBundleData, NamesAFileByVariantAndWarnsOfAMissingOne) {
    CapturingLogSink log;
    const AssetBundleData plain("icons", "");
    EXPECT_EQ(plain.Name(), "icons");
    // Without variants the requested one is ignored and the plain name stands.
    EXPECT_EQ(plain.GetNameWithVariant("low"), "icons");
    EXPECT_EQ(plain.GetVariantsList(), "");

    const AssetBundleData built("icons", "", {"low", "high"});
    EXPECT_EQ(built.GetNameWithVariant("low"), "icons.low");
    // An entry with variants has no bare name to give, so Name throws rather than return "icons".
    EXPECT_THROW(built.Name(), platform::EngineException);
    EXPECT_EQ(log.Count(LogLevel::Warning), 0u);

    const AssetBundleData elsewhere("icons", "", {"mid", "high"});
    // An unlisted variant still yields a file name; only the warning tells the two cases apart.
    EXPECT_EQ(elsewhere.GetNameWithVariant("low"), "icons.low");
    EXPECT_TRUE(log.Contains(LogLevel::Warning,
                             "There is no variant low for bundle icons. Available variants: mid, high"));
}

TEST(AssetBundleData, TheFolderFollowsTheDataFolderWithForwardSlashes) {
    platform::files::SetReadOnlyDataFolder("/opt/quelvar/content");
    EXPECT_EQ(AssetBundleData("b", "\\bundles\\ui").GetFullDirectoryPath(),
              "/opt/quelvar/content/bundles/ui");
    platform::files::SetReadOnlyDataFolder({});
}

TEST(AvailableContentsPacks, EntriesAreAddedOnceOrOverridden) {
    CapturingLogSink log;
    AvailableContentsPacks packs;
    // The last argument is the name that the duplicate error quotes.
    packs.SetIdentity("AvailableContentsPacks", "packs", "DesktopPacks");
    packs.AddEntry(ContentPack("Common", true), false);
    packs.AddEntry(ContentPack("Menu", true), false);
    try {
        packs.AddEntry(ContentPack("Common", false), false);
        FAIL() << "a second Common was taken";
    } catch (const platform::EngineException& error) {
        EXPECT_STREQ(error.what(), "There already is an entry Common in DesktopPacks object.");
    }
    // Overriding removes the old Common and appends the new one, so the order turns from Common,
    // Menu into Menu, Common.
    packs.AddEntry(ContentPack("Common", false), true);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Successfully removed Common from list of Contents."));
    ASSERT_EQ(packs.ContentPacks().size(), 2u);
    EXPECT_EQ(packs.ContentPacks()[1].Name, "Common");
    EXPECT_FALSE(packs.ContentPacks()[1].Enabled);

    EXPECT_TRUE(packs.RemovePack("Menu"));
    // Removing an absent pack returns false instead of throwing.
    EXPECT_FALSE(packs.RemovePack("Menu"));
    EXPECT_FALSE(packs.DoesContainPack("Menu"));
    EXPECT_TRUE(packs.DoesContainPack("Common"));
}
