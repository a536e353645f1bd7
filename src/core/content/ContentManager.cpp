/*
 * Fills and empties four process-wide lists of sprite atlases. A load takes the platform's pack
 * list, finds enabled packs by name, requests their bundles one after another and appends the
 * atlases; an unload requests the scene's bundles away and then clears the list. GetSprite reads
 * the lists directly, so it finds only what has been loaded so far. In the editor, loads and
 * unloads do nothing unless the settings ask for bundles.
 */
#include "core/content/ContentManager.h"

#include "core/content/AvailableContentsPacks.h"
#include "core/content/StorageManager.h"
#include "platform/app/App.h"
#include "platform/errors/EngineException.h"
#include "platform/log/Log.h"
#include "platform/loop/Awaitables.h"

#include <algorithm>

namespace quelvar {

using platform::App;

namespace {

std::string NotLoadedError(std::string_view pack) {
    return platform::Log::Format(
        "{0} conent was not loaded! Check if Content \"{0}\" exists in available content packs.", pack);
}

} // namespace

platform::Routine ContentManager::LoadCommonAsset() {
    return LoadPack("Common", Loaded().Common);
}

platform::Routine ContentManager::LoadMenuAssets() {
    return LoadPack("Menu", Loaded().Menu);
}

platform::Routine ContentManager::LoadScavangeAssets() {
    return LoadPack("Scavenge", Loaded().Scavange);
}

platform::Routine ContentManager::LoadSurvivalAssetBundles() {
    if (SkipsBundles()) co_return;
    // Emptied once, before the loop: LoadSpriteAtlases appends, so several enabled "Survival"
    // packs add up in one list.
    Loaded().Survival = {};
    // The loop refers into the pack list across its waits, so packs must not be added or removed
    // until it ends.
    for (const auto& pack : ChosenPackList()->ContentPacks()) {
        if (pack.Name == "Survival" && pack.Enabled)
            co_await StartRoutine(LoadSpriteAtlases(pack.SpriteAtlases));
    }
    co_await platform::NextFrame();
}

platform::Routine ContentManager::UnloadMenuAssetBundles() {
    return UnloadScene("Menu", Loaded().Menu);
}

platform::Routine ContentManager::UnloadScavangeAssetBundles() {
    // The unload goes by the scene name "Scavenge_start", while the load looks for a pack named
    // "Scavenge".
    return UnloadScene("Scavenge_start", Loaded().Scavange);
}

platform::Routine ContentManager::UnloadSurvivalAssetBundles() {
    return UnloadScene("Survival", Loaded().Survival);
}

platform::Routine ContentManager::LoadSpriteAtlases(std::vector<AssetBundleData> bundles) {
    if (SkipsBundles()) co_return;
    co_await StartRoutine(LoadBundles(std::move(bundles), Loaded().Survival));
}

std::optional<platform::Sprite> ContentManager::GetSprite(std::string_view name) {
    const auto& loaded = Loaded();
    // The first hit wins, so a survival sprite hides one of the same name in the other lists.
    for (const AtlasList* atlases : {&loaded.Survival, &loaded.Common, &loaded.Scavange, &loaded.Menu}) {
        for (const auto& atlas : *atlases) {
            if (auto sprite = atlas->GetSprite(name)) return sprite;
        }
    }
    return std::nullopt;
}

bool ContentManager::HasLoadedAtlases() {
    const auto& loaded = Loaded();
    return !loaded.Survival.empty() || !loaded.Common.empty() || !loaded.Scavange.empty() ||
           !loaded.Menu.empty();
}

const AvailableContentsPacks* ContentManager::ChosenPackList() {
    if (_cachedContentPack) return _cachedContentPack;
    switch (App::Platform()) {
    case platform::PlatformKind::MacOs:
        _cachedContentPack = _settings.AvailableContentOsx;
        break;
    case platform::PlatformKind::Windows:
        _cachedContentPack = _settings.AvailableContentWin;
        break;
    case platform::PlatformKind::Ios:
        _cachedContentPack = _settings.AvailableContentiOS;
        break;
    case platform::PlatformKind::Android:
        // The limit is inclusive: 2100 MB takes the low-resolution list, 2101 MB the full one.
        _cachedContentPack = App::SystemMemoryMb() <= LOW_MEMORY_AMOUNT
                                 ? _settings.AvailableContentAndroidLowRes
                                 : _settings.AvailableContentAndroid;
        break;
    case platform::PlatformKind::Other:
        throw platform::EngineException("Unsupported platforms for Asset Bundles!");
    }
    if (!_cachedContentPack) {
        // A pack list left unset reads as one without packs, so each load names what is missing.
        static const AvailableContentsPacks NONE;
        return &NONE;
    }
    return _cachedContentPack;
}

void ContentManager::ResetState() {
    // Drops the lists' shares of the atlases without requesting an unload of their bundles.
    Loaded() = {};
}

void ContentManager::OnEnable() {
    platform::Log::Info("System memory: {0} MB", App::SystemMemoryMb());
}

platform::Routine ContentManager::LoadPack(std::string packName, AtlasList& atlases) {
    if (SkipsBundles()) co_return;
    // Emptied before the pack is looked up, so a load that fails leaves no atlases of an earlier
    // one behind.
    atlases = {};
    const auto& packs = ChosenPackList()->ContentPacks();
    const auto pack = std::find_if(packs.begin(), packs.end(), [&packName](const ContentPack& each) {
        return each.Name == packName && each.Enabled;
    });
    // A disabled pack counts as missing and is an error here, unlike in the survival load, which
    // passes over it.
    if (pack == packs.end()) throw platform::EngineException(NotLoadedError(packName));
    co_await StartRoutine(LoadBundles(pack->SpriteAtlases, atlases));
    co_await platform::NextFrame();
}

// The bundles come by value, so they live in the routine across its waits. The atlas list is a
// reference and must outlive the routine.
platform::Routine ContentManager::LoadBundles(std::vector<AssetBundleData> bundles, AtlasList& atlases) {
    for (const auto& bundle : bundles) {
        auto request = StorageManager::CreateLoadAssetsRequest<platform::SpriteAtlas>(
            bundle.GetFullDirectoryPath(), bundle.GetNameWithVariant(_settings.SpriteAtlasVariant));
        co_await request->StartRequest();
        // Appended after each request, so GetSprite can already use finished bundles while later
        // ones load.
        atlases.insert(atlases.end(), request->AllAssets().begin(), request->AllAssets().end());
    }
}

platform::Routine ContentManager::UnloadScene(std::string sceneName, AtlasList& atlases) {
    if (SkipsBundles()) co_return;
    auto request = StorageManager::CreateUnloadSceneBundlesRequest(sceneName, false, true);
    co_await request->StartRequest();
    // Cleared after the wait: until then GetSprite still answers from the list, and a request that
    // throws leaves it filled.
    atlases.clear();
}

bool ContentManager::SkipsBundles() const {
    return App::IsEditor() && !_settings.LoadBundlesInEditor;
}

ContentManager::LoadedAtlases& ContentManager::Loaded() {
    // The static outlives every content manager, so list references held by waiting routines stay
    // valid.
    static LoadedAtlases loaded;
    return loaded;
}

} // namespace quelvar
