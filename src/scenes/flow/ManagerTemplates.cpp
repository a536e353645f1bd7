/*
 * Registers three templates, each a name with a builder that fills the root object it is handed.
 * Registration builds nothing: the storage and game manager builders keep the database by
 * reference and read it when they run. The game manager's builder takes its components' settings
 * from one settings file, under a component name for each, and ends by giving the loading manager
 * the curtain built for it.
 */
#include "scenes/flow/ManagerTemplates.h"

#include "core/content/AvailableContentsPacks.h"
#include "core/content/ContentManager.h"
#include "core/content/StorageManager.h"
#include "core/flow/GameManager.h"
#include "core/flow/LoadingManager.h"
#include "core/flow/LoadingObscurer.h"
#include "core/flow/RaycastCatcher.h"
#include "core/flow/SceneSettings.h"
#include "core/flow/ScreenWidgets.h"
#include "core/save/SaveEvent.h"
#include "core/save/StorageDataManager.h"
#include "frontend/pause/PauseMenuPanel.h"
#include "platform/assets/AssetDatabase.h"
#include "platform/log/Log.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/TemplateRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiLayer.h"
#include "scenes/flow/GameLoadingSteps.h"

namespace quelvar {

using namespace platform;

namespace {

// The settings of the game manager's object live in content/scenes/GameManager.json.
constexpr const char* GAME_MANAGER_SETTINGS = "GameManager";

template <typename Settings> Settings ReadSettings(const char* component) {
    return ReadSceneSettings<Settings>(GAME_MANAGER_SETTINGS, component);
}

// Null has two meanings here: a guid left empty by the read is accepted quietly as a platform
// without a list, while a guid the database does not know is logged with its key first.
AvailableContentsPacks* PackList(const AssetDatabase& assets, const SceneSettings& settings,
                                 const char* key) {
    std::string guid;
    settings.Read(key, guid);
    if (guid.empty()) return nullptr;
    auto* packs = assets.Find<AvailableContentsPacks>(guid);
    if (!packs) Log::Error("ContentManager.{0}: there is no AvailableContentsPacks '{1}'", key, guid);
    return packs;
}

// The lists of all five targets are read whatever the platform is; choosing among them is left to
// the content manager.
ContentManager::Settings ContentSettings(const AssetDatabase& assets) {
    const SceneSettings settings(GAME_MANAGER_SETTINGS, "ContentManager");
    ContentManager::Settings content;
    content.AvailableContentWin = PackList(assets, settings, "_availableContentWin");
    content.AvailableContentOsx = PackList(assets, settings, "_availableContentOsx");
    content.AvailableContentAndroid = PackList(assets, settings, "_availableContentAndroid");
    content.AvailableContentAndroidLowRes = PackList(assets, settings, "_availableContentAndroidLowRes");
    content.AvailableContentiOS = PackList(assets, settings, "_availableContentiOS");
    settings.Read("_loadBundlesInEditor", content.LoadBundlesInEditor);
    settings.Read("_spriteAtlasVariant", content.SpriteAtlasVariant);
    return content;
}

void BuildRaycastCatcher(SceneObject& object) {
    auto& layer = object.AddComponent<UiLayer>(object.Name(), ScreenLayers::RAYCAST_CATCHER).Root();
    auto& image = layer.AddChild<Button>("Catcher", layer.Rect);
    // Fully transparent and with BlocksPointer off, so the button covers the whole layer without
    // hiding the screen or taking the pointer from what lies under it.
    image.Color = {0, 0, 0, 0};
    image.BlocksPointer = false;
    auto& catcher = object.AddComponent<RaycastCatcher>(Weak<Image>(&image));
    // The listener is bound to the catcher by reference, not through a weak handle. Button and
    // catcher belong to the same object, so keep them together.
    image.OnClick.AddListener(UiEvent<>::Listener::Bind<&RaycastCatcher::SendOnClickAway>(catcher));
}

void BuildGameManager(SceneObject& root, AssetDatabase& assets) {
    root.AddComponent<GameManager>(ReadSettings<GameManager::Settings>("GameManager"));
    // Kept as a reference because the curtain can be handed over only once its child object
    // exists, at the end of this function.
    auto& loading = root.AddComponent<LoadingManager>(
        ReadSettings<LoadingManager::Settings>("LoadingManager"), GameLoadingSteps());
    root.AddComponent<StorageManager>();
    root.AddComponent<ContentManager>(ContentSettings(assets));
    BuildRaycastCatcher(root.CreateChild("RaycastCatcher"));
    loading.SetObscurerController(
        BuildLoadingObscurer(root.CreateChild("LoadingObscurer"),
                             ReadSettings<LoadingObscurerController::Settings>("LoadingObscurerController"),
                             ScreenLayers::LOADING_OBSCURER));
}

} // namespace

void RegisterManagerTemplates(TemplateRegistry& templates, AssetDatabase& assets) {
    templates.Register(PAUSE_MENU_TEMPLATE, [](SceneObject& root) { BuildPauseMenu(root); });
    // The save events are collected when the template is used, so the list holds what the database
    // has at that time.
    templates.Register(STORAGE_MANAGER_TEMPLATE, [&assets](SceneObject& root) {
        root.AddComponent<StorageDataManager>().SetSaveEventList(assets.All<SaveEvent>());
    });
    templates.Register(GAME_MANAGER_TEMPLATE,
                       [&assets](SceneObject& root) { BuildGameManager(root, assets); });
}

} // namespace quelvar
