// The pictures of one family (items, resources, attribute levels, medals, cards) tell apart by
// their outline alone, as a player sees them small or tinted: no two of the drawn atlas pictures
// agree on more than 90% of a 32 x 32 grid of their opaque cells.
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr int GRID = 32;
constexpr double MOST_AGREEMENT = 0.90;

using Mask = std::vector<bool>;

struct SurfaceFree {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceFree>;

nlohmann::json ReadJson(const fs::path& file) {
    std::ifstream in(file);
    return nlohmann::json::parse(in, nullptr, /*allow_exceptions=*/false);
}

// A cell is opaque when the mean alpha of the picture's pixels under it passes half.
Mask MaskOf(SDL_Surface& page, int left, int top, int width, int height) {
    Mask mask(GRID * GRID);
    const auto* pixels = static_cast<const Uint8*>(page.pixels);
    for (int row = 0; row < GRID; ++row)
        for (int column = 0; column < GRID; ++column) {
            const int x0 = left + column * width / GRID,
                      x1 = left + std::max(column * width / GRID + 1, (column + 1) * width / GRID);
            const int y0 = top + row * height / GRID,
                      y1 = top + std::max(row * height / GRID + 1, (row + 1) * height / GRID);
            long sum = 0;
            for (int y = y0; y < y1; ++y)
                for (int x = x0; x < x1; ++x)
                    sum += pixels[y * page.pitch + x * 4 + 3];
            mask[static_cast<size_t>(row * GRID + column)] = sum * 2 > 255L * (x1 - x0) * (y1 - y0);
        }
    return mask;
}

// Sprite name -> its opaque cells, for every sprite of the bundles' manifests.
std::map<std::string, Mask> AtlasMasks(const fs::path& bundles) {
    std::map<std::string, Mask> masks;
    for (const auto& entry : fs::directory_iterator(bundles)) {
        if (entry.path().extension() != ".low") continue;
        const auto manifest = ReadJson(entry.path());
        for (const auto& atlas : manifest["Atlases"]) {
            const auto texture = (bundles / atlas["Texture"].get<std::string>()).string();
            Surface loaded(IMG_Load(texture.c_str()));
            if (!loaded) throw std::runtime_error(texture + ": " + IMG_GetError());
            Surface page(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
            for (const auto& sprite : atlas["Sprites"])
                masks[sprite["Name"].get<std::string>()] =
                    MaskOf(*page, sprite["X"].get<int>(), sprite["Y"].get<int>(), sprite["Width"].get<int>(),
                           sprite["Height"].get<int>());
        }
    }
    return masks;
}

// The sprite names found under the keys anywhere in the file.
std::set<std::string> NamesUnder(const nlohmann::json& value, const std::set<std::string>& keys) {
    std::set<std::string> names;
    if (value.is_object()) {
        for (const auto& [key, item] : value.items()) {
            if (item.is_string() && keys.contains(key) && !item.get<std::string>().empty())
                names.insert(item.get<std::string>());
            names.merge(NamesUnder(item, keys));
        }
    } else if (value.is_array()) {
        for (const auto& item : value)
            names.merge(NamesUnder(item, keys));
    }
    return names;
}

double Agreement(const Mask& a, const Mask& b) {
    int same = 0;
    for (size_t i = 0; i < a.size(); ++i)
        same += a[i] == b[i] ? 1 : 0;
    return static_cast<double>(same) / static_cast<double>(a.size());
}

struct Family {
    const char* Name;
    const char* File;
    std::set<std::string> Keys;
};

// Each family as the content names it. The medals' white looks are the same medal tinted, so
// the family holds their coloured looks.
const Family FAMILIES[] = {
    {"items", "assets/items.json", {"_buttonIcon", "_damageIcon"}},
    {"resources", "assets/items.json", {"_icon"}},
    {"attributes", "assets/crew.json", {"_icon"}},
    {"medals", "assets/missions.json", {"MenuIconNormal"}},
    {"cards", "scenes/Survival.json", {"_yesIcon", "_noIcon", "_noChoiceIcon"}},
};

TEST(ContentPictures, EachFamilysPicturesDifferInOutline) {
    const fs::path content = QUELVAR_CONTENT_DIR;
    const auto masks = AtlasMasks(content / "bundles");
    for (const auto& family : FAMILIES) {
        const auto names = NamesUnder(ReadJson(content / family.File), family.Keys);
        EXPECT_GE(names.size(), 2u) << family.Name;
        for (auto a = names.begin(); a != names.end(); ++a) {
            ASSERT_TRUE(masks.contains(*a)) << family.Name << ": " << *a << " is in no atlas";
            for (auto b = std::next(a); b != names.end(); ++b) {
                ASSERT_TRUE(masks.contains(*b)) << family.Name << ": " << *b << " is in no atlas";
                EXPECT_LE(Agreement(masks.at(*a), masks.at(*b)), MOST_AGREEMENT)
                    << family.Name << ": " << *a << " and " << *b << " share their outline";
            }
        }
    }
}

TEST(ContentPictures, TheMaskSeesAPictureApartFromItsNeighbours) {
    // Two 64 x 64 cells side by side on one page: a full square and an empty one.
    Surface page(SDL_CreateRGBSurfaceWithFormat(0, 128, 64, 32, SDL_PIXELFORMAT_RGBA32));
    ASSERT_TRUE(page);
    SDL_FillRect(page.get(), nullptr, SDL_MapRGBA(page->format, 0, 0, 0, 0));
    SDL_Rect left{0, 0, 64, 64};
    SDL_FillRect(page.get(), &left, SDL_MapRGBA(page->format, 255, 255, 255, 255));
    const auto full = MaskOf(*page, 0, 0, 64, 64);
    const auto empty = MaskOf(*page, 64, 0, 64, 64);
    EXPECT_DOUBLE_EQ(Agreement(full, empty), 0.0);
    EXPECT_DOUBLE_EQ(Agreement(full, full), 1.0);
    // Its right half only: half the cells agree with the full square.
    const auto half = MaskOf(*page, 32, 0, 64, 64);
    EXPECT_DOUBLE_EQ(Agreement(full, half), 0.5);
}

} // namespace
