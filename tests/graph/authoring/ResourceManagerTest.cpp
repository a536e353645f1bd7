/*
 * Checks that ResourceManager shares one texture per path while somebody holds it, does not keep
 * it alive by itself, and answers null for an empty path or a missing file.
 */
#include "graph/authoring/ResourceManager.h"

#include <gtest/gtest.h>

#include <string>

namespace quelvar {
namespace {

const std::string PICTURE = QUELVAR_CONTENT_DIR "/bundles/common_atlases.low.png";

TEST(ResourceManagerTest, ATextureIsSharedWhileHeldAndLoadedAgainOnceGone) {
    ResourceManager resources;
    EXPECT_EQ(resources.LoadTexture(""), nullptr);
    EXPECT_EQ(resources.LoadTexture(PICTURE + ".missing"), nullptr);

    auto first = resources.LoadTexture(PICTURE);
    ASSERT_NE(first, nullptr);
    EXPECT_GT(first->Width(), 0);
    EXPECT_EQ(resources.LoadTexture(PICTURE), first);

    // Watches the texture without owning it, so it expires on the reset only if the manager holds
    // no owning reference.
    const std::weak_ptr<platform::Texture2D> released = first;
    first.reset();
    ASSERT_TRUE(released.expired());
    const auto again = resources.LoadTexture(PICTURE);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->Width(), resources.LoadTexture(PICTURE)->Width());
}

} // namespace
} // namespace quelvar
