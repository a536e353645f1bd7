#pragma once

#include "core/content/AssetBundleData.h"
#include "platform/assets/bundles/SpriteAtlas.h"
#include "platform/loop/Routine.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quelvar {

class AvailableContentsPacks;

// Loads the sprite atlases of the content pack a scene needs when a
// transition enters it and unloads them when one leaves it; "Common" stays
// for the whole process. GetSprite finds a sprite among every loaded atlas.
class ContentManager : public platform::Component {
public:
    static constexpr int LOW_MEMORY_AMOUNT = 2100;

    // The pack list of each platform, and how atlases are loaded.
    struct Settings {
        AvailableContentsPacks* AvailableContentWin = nullptr;
        AvailableContentsPacks* AvailableContentOsx = nullptr;
        AvailableContentsPacks* AvailableContentAndroid = nullptr;
        AvailableContentsPacks* AvailableContentAndroidLowRes = nullptr;
        AvailableContentsPacks* AvailableContentiOS = nullptr;
        bool LoadBundlesInEditor = false;
        std::string SpriteAtlasVariant = "low";
    };

    explicit ContentManager(Settings settings) : _settings(std::move(settings)) {}

    // The asset-load steps of the transitions: each pack's atlases, waited for one by one.
    platform::Routine LoadCommonAsset();
    platform::Routine LoadMenuAssets();
    platform::Routine LoadScavangeAssets();
    // Every enabled "Survival" pack; none is no error.
    platform::Routine LoadSurvivalAssetBundles();
    // The asset-unload steps: the scene's bundles, then its atlas list.
    platform::Routine UnloadMenuAssetBundles();
    platform::Routine UnloadScavangeAssetBundles();
    platform::Routine UnloadSurvivalAssetBundles();
    // Appends the atlases of the bundles to the survival atlases.
    platform::Routine LoadSpriteAtlases(std::vector<AssetBundleData> bundles);

    // Searches the survival, common, scavenge and menu atlases, in that order.
    static std::optional<platform::Sprite> GetSprite(std::string_view name);
    // Whether any atlas is loaded at all: until one is, no name can be judged missing.
    static bool HasLoadedAtlases();

    // The pack list of this platform, chosen on first need. Throws
    // EngineException on a platform without one.
    const AvailableContentsPacks* ChosenPackList();

    // Forgets every loaded atlas, as at the start of the process.
    static void ResetState();

protected:
    void OnEnable() override;

private:
    using AtlasList = std::vector<std::shared_ptr<platform::SpriteAtlas>>;

    platform::Routine LoadPack(std::string packName, AtlasList& atlases);
    platform::Routine LoadBundles(std::vector<AssetBundleData> bundles, AtlasList& atlases);
    platform::Routine UnloadScene(std::string sceneName, AtlasList& atlases);
    bool SkipsBundles() const;

    // Process-wide: every content manager shares them.
    struct LoadedAtlases {
        AtlasList Survival;
        AtlasList Common;
        AtlasList Scavange;
        AtlasList Menu;
    };
    static LoadedAtlases& Loaded();

    Settings _settings;
    const AvailableContentsPacks* _cachedContentPack = nullptr;
};

} // namespace quelvar
