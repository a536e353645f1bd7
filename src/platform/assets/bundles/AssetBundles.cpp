/*
 * Loads bundle manifests, owns the bundles made from them and lets them go again. Loading and the
 * release of unused assets wait for the next frame in routines that hold the system weakly. Read
 * checks the file and builds the bundle, which then moves into _bundles while the caller gets a
 * Weak handle. Unload destroys a bundle's objects or moves them to _keptAssets, where they stay
 * until UnloadUnusedAssetsAsync finds no other holder. Requests for atlases are handed on to the
 * registered handlers.
 */
#include "platform/assets/bundles/AssetBundles.h"

#include "platform/files/Files.h"
#include "platform/json/JsonParse.h"
#include "platform/log/Log.h"
#include "platform/loop/Awaitables.h"
#include "platform/loop/Engine.h"
#include "platform/render/HeadlessRenderer.h"
#include "platform/render/PicturePixels.h"
#include "platform/render/PngHeader.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <optional>

namespace quelvar::platform {

namespace {

// Returns the pointer by reference, so Main can read it and ScopedMainBundles can replace it.
AssetBundles*& Installed() {
    static AssetBundles* installed = nullptr;
    return installed;
}

// Width and height from a PNG file's header, or none when it is not a PNG.
std::optional<Size> PngSize(const std::filesystem::path& file) {
    const auto size = PngSizeOfFile(file);
    if (!size) return std::nullopt;
    return Size{static_cast<float>(size->Width), static_cast<float>(size->Height)};
}

void ReportError(const std::filesystem::path& file, const std::string& where, const std::string& message) {
    Log::Error("Asset bundle {0}: {1}{2}", file.generic_string(), where.empty() ? "" : where + ": ", message);
}

// One atlas of a manifest, or none (reported) when it cannot be used.
std::optional<AssetBundle::AtlasEntry> ReadAtlas(const nlohmann::json& record,
                                                 const std::filesystem::path& file, size_t index) {
    const std::string where = "Atlases[" + std::to_string(index) + "]";
    AssetBundle::AtlasEntry entry;
    // A missing key or a value of the wrong type throws and costs the whole atlas, while a sprite
    // with a bad rectangle is skipped alone and the others are kept.
    try {
        entry.Name = record.at("Name").get<std::string>();
        // The texture's path is taken relative to the manifest's folder, not the working
        // directory.
        entry.Texture = file.parent_path() / record.at("Texture").get<std::string>();
        const auto size = PngSize(entry.Texture);
        if (!size) {
            ReportError(file, where, "texture " + entry.Texture.generic_string() + " is not a readable PNG");
            return std::nullopt;
        }
        for (const auto& sprite : record.at("Sprites")) {
            const Rect rect{sprite.at("X").get<float>(), sprite.at("Y").get<float>(),
                            sprite.at("Width").get<float>(), sprite.at("Height").get<float>()};
            const auto name = sprite.at("Name").get<std::string>();
            // A sprite may touch the texture's edge but not cross it: in a texture 64 wide, X 32
            // with Width 32 ends at 64 and is kept, while X 40 with Width 32 ends at 72 and is
            // left out.
            if (rect.X < 0 || rect.Y < 0 || rect.Width <= 0 || rect.Height <= 0 ||
                rect.X + rect.Width > size->Width || rect.Y + rect.Height > size->Height) {
                ReportError(file, where + " sprite " + name, "lies outside its texture");
                continue;
            }
            // For a name used twice in one atlas, emplace keeps the first rectangle.
            entry.Sprites.emplace(name, rect);
        }
    } catch (const nlohmann::json::exception& error) {
        ReportError(file, where, error.what());
        return std::nullopt;
    }
    return entry;
}

Routine LoadLater(Weak<AssetBundles> system, std::function<std::unique_ptr<AssetBundle>()> read,
                  std::function<AssetBundle*(std::unique_ptr<AssetBundle>)> keep,
                  AsyncOperation<Weak<AssetBundle>> operation) {
    co_await NextFrame();
    // Both read and keep use the system through a plain pointer, so neither may run before this
    // check.
    if (!system) {
        operation.Complete({});
        co_return;
    }
    auto bundle = read();
    operation.Complete(bundle ? Weak<AssetBundle>(keep(std::move(bundle))) : Weak<AssetBundle>());
}

Routine ReleaseLater(Weak<AssetBundles> system, std::function<void()> release, PendingOperation done) {
    co_await NextFrame();
    if (system) release();
    // Completes even when the system is gone, so whoever waits on the handle goes on.
    done.Complete();
}

} // namespace

AssetBundles::AssetBundles(IRenderer& renderer) : _renderer(renderer) {}

// Objects handed out are shared and can outlive their bundle, so they are destroyed here
// explicitly.
AssetBundles::~AssetBundles() {
    for (const auto& bundle : _bundles)
        bundle->DestroyLoaded();
}

AssetBundles& AssetBundles::Main() {
    if (Installed()) return *Installed();
    // Declared before the bundles that refer to it, so that at exit it is destroyed after them.
    // Both are made only when Main is first called with nothing installed.
    static HeadlessRenderer renderer;
    static AssetBundles headless(renderer);
    return headless;
}

AsyncOperation<Weak<AssetBundle>> AssetBundles::LoadFromFileAsync(std::filesystem::path file) {
    AsyncOperation<Weak<AssetBundle>> operation;
    // The file is read in the later frame, and nothing waits between reading and keeping. When one
    // file is requested twice in a frame, the second read therefore finds the first bundle and its
    // operation gets an empty handle.
    Engine::Current().Routines().Start(LoadLater(
        Weak<AssetBundles>(this), [this, file] { return Read(file); },
        [this](std::unique_ptr<AssetBundle> bundle) {
            _bundles.push_back(std::move(bundle));
            // The bundle lives behind a unique_ptr, so this pointer stays good when the vector
            // grows.
            return _bundles.back().get();
        },
        operation));
    return operation;
}

std::vector<AssetBundle*> AssetBundles::LoadedBundles() const {
    std::vector<AssetBundle*> bundles;
    for (const auto& bundle : _bundles)
        bundles.push_back(bundle.get());
    return bundles;
}

void AssetBundles::Unload(AssetBundle& bundle, bool unloadAllLoadedObjects) {
    const auto found = std::find_if(_bundles.begin(), _bundles.end(),
                                    [&bundle](const auto& loaded) { return loaded.get() == &bundle; });
    // A bundle this system does not own is left alone.
    if (found == _bundles.end()) return;
    if (unloadAllLoadedObjects) {
        bundle.DestroyLoaded();
    } else {
        for (auto& asset : bundle.TakeLoaded())
            _keptAssets.push_back(std::move(asset));
    }
    // Erasing destroys the bundle, so its objects must be taken out first and the reference must
    // not be used after this.
    _bundles.erase(found);
}

RoutineHandle AssetBundles::UnloadUnusedAssetsAsync() {
    PendingOperation done;
    Engine::Current().Routines().Start(ReleaseLater(
        Weak<AssetBundles>(this),
        [this] { std::erase_if(_keptAssets, [](const auto& asset) { return asset.use_count() == 1; }); },
        done));
    return done.Handle();
}

void AssetBundles::RequestAtlas(const std::string& tag, const AtlasCallback& callback) {
    // Handlers that are no longer alive go first, so that the check below warns when only those
    // were left.
    std::erase_if(_atlasRequestedHandlers, [](const auto& handler) { return !handler.IsAlive(); });
    if (_atlasRequestedHandlers.empty()) {
        Log::Warning("Sprite atlas {0} was requested, but nothing listens for atlas requests", tag);
        return;
    }
    // Works on a copy because a handler may add or remove handlers while it runs, which would
    // upset a loop over the member itself. Each is checked again before its call, since an earlier
    // one may have ended it.
    const auto handlers = _atlasRequestedHandlers;
    for (const auto& handler : handlers) {
        if (handler.IsAlive()) handler(tag, callback);
    }
}

void AssetBundles::AddAtlasRequestedHandler(AtlasRequestHandler handler) {
    _atlasRequestedHandlers.push_back(std::move(handler));
}

// Takes out one equal handler at most, so a handler added twice has to be removed twice.
void AssetBundles::RemoveAtlasRequestedHandler(const AtlasRequestHandler& handler) {
    const auto found = std::find(_atlasRequestedHandlers.begin(), _atlasRequestedHandlers.end(), handler);
    if (found != _atlasRequestedHandlers.end()) _atlasRequestedHandlers.erase(found);
}

TextureId AssetBundles::LoadTexture(const std::filesystem::path& file) {
    const auto texture = _renderer.LoadTexture(file);
    NoteTextureFile(texture, file);
    return texture;
}

// None means that the manifest as a whole could not be used. An empty "Atlases" list is not a
// failure and gives a bundle without assets.
std::optional<std::vector<AssetBundle::AtlasEntry>>
AssetBundles::ReadManifest(const std::filesystem::path& file) {
    std::string error;
    const auto text = files::ReadFile(file, error);
    if (!text) {
        ReportError(file, "", "cannot be read: " + error);
        return std::nullopt;
    }
    auto parsed = json::TryParse<nlohmann::json>(*text, error);
    if (!parsed) {
        ReportError(file, "", "bad JSON: " + error);
        return std::nullopt;
    }
    auto& manifest = *parsed;
    // The order matters: indexing by key throws on a value that is not an object, so the kind and
    // the key are checked first.
    if (!manifest.is_object() || !manifest.contains("Atlases") || !manifest["Atlases"].is_array()) {
        ReportError(file, "", "is not a manifest with a list of \"Atlases\"");
        return std::nullopt;
    }
    std::vector<AssetBundle::AtlasEntry> atlases;
    for (size_t i = 0; i < manifest["Atlases"].size(); ++i) {
        // A bad atlas is left out and the rest still load. The index is the place in the manifest,
        // so reports stay right after one was skipped.
        if (auto atlas = ReadAtlas(manifest["Atlases"][i], file, i)) atlases.push_back(std::move(*atlas));
    }
    return atlases;
}

std::unique_ptr<AssetBundle> AssetBundles::Read(const std::filesystem::path& file) {
    const auto same = [&file](const auto& bundle) {
        std::error_code error;
        // Compares the files themselves, so two spellings of one path count as the same. With the
        // error code it gives false instead of throwing for a missing file, which ReadManifest
        // then reports.
        return std::filesystem::equivalent(bundle->File(), file, error);
    };
    if (std::any_of(_bundles.begin(), _bundles.end(), same)) {
        ReportError(file, "", "is already loaded");
        return nullptr;
    }
    auto atlases = ReadManifest(file);
    if (!atlases) return nullptr;
    return std::make_unique<AssetBundle>(*this, file, std::move(*atlases));
}

// Keeps what was installed before and puts it back at the end, so scopes can nest as long as they
// end in reverse order. The bundles must outlive the scope, because Main hands them out by
// reference.
ScopedMainBundles::ScopedMainBundles(AssetBundles& bundles) : _previous(Installed()) {
    Installed() = &bundles;
}

ScopedMainBundles::~ScopedMainBundles() {
    Installed() = _previous;
}

} // namespace quelvar::platform
